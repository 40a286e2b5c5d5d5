#pragma once
// The lobby brain's states.
namespace ns_scene_lobby::enums {

enum state_type : int { NONE = -1, IDLE = 0, CAMERA_MOVE = 1, END = 2 };

}  // namespace ns_scene_lobby::enums
