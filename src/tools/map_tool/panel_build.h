#pragma once
// Builds the stage editor's control panel under its object: the tab bar,
// the normal and story tabs, the blocking image over the tabs' area, the
// action buttons, the filter box and the find-stage box, each placed in the
// panel so a person can reach it in the window.
namespace engine {
class game_object;
}

namespace ns_map_tool::control {

// The panel's children; returns the blocking image.
engine::game_object* build_panel(engine::game_object& io_control);

}  // namespace ns_map_tool::control
