#pragma once
// The operator scene "op_tool": a developer opens it directly (the client's
// --tool op); it is not in the game's scene table.
#include <string_view>

namespace engine {
class game_object;
}

namespace ns_op_tool {

inline constexpr std::string_view SCENE_NAME = "op_tool";

// Builds the scene: the event system (unless the client's persistent input
// object holds one), the canvas with the tab frame and its panels, and the
// controller.
// Answers the canvas, on which the popup layers go.
engine::game_object* build_scene_op_tool(bool in_with_event_system = true);
// The row templates the lists make their rows from.
void register_op_tool_templates();

}  // namespace ns_op_tool
