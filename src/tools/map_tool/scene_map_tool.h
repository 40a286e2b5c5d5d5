#pragma once
// The stage editor's scene "map_tool": a developer opens it directly (the
// client's --tool map); it is not in the game's scene table.
#include <string_view>

namespace engine {
class game_object;
}

namespace ns_map_tool {

inline constexpr std::string_view SCENE_NAME = "map_tool";

// Builds the scene: the event system, the canvas with the map view and its
// content layer, the control panel object, and the controller.
// Without in_with_event_system the scene leans on an event system that
// persists across scenes (the composed client's input object).
// Answers the canvas, on which the popup layers go.
engine::game_object* build_scene_map_tool(bool in_with_event_system = true);
// The stage item and line templates the stage list makes its objects from.
void register_map_tool_templates();

}  // namespace ns_map_tool
