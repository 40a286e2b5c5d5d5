#pragma once
// What the dungeons, the dark eye and the tower ask of the scene manager
// (its table, read once when it wakes), answered as "no" (false, -1) while no
// scene manager lives.
#include <cstdint>

namespace ns_modes {

// scene_mgr::is_dungeon, scene_mgr::is_dark_eye.
bool is_dungeon(int32_t in_scene_index);
bool is_dark_eye(int32_t in_scene_index);
// The scene the player sees (a select popup's stage while it shows).
int32_t current_scene_index();
// The loaded dungeon or dark eye battle scene, else -1 (the current index
// reads a select popup's stage while it shows, so it cannot tell).
int32_t running_dungeon();
int32_t running_dark_eye();

}  // namespace ns_modes
