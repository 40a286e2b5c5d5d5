#pragma once
// Which scenes are dark eye stages (scene type DARK_EYE in the scene table),
// and which one is running now.
#include <cstdint>
#include <vector>

namespace ns_dark_eye {

bool is_dark_eye_scene(int32_t in_scene_index);
// The dark eye scenes in rising order (22, 23, 24, 25).
std::vector<int32_t> dark_eye_scene_list();
// The scene the player sees (the select popup's stage while it shows); -1 without a scene manager.
int32_t current_scene_index();
// The loaded dark eye battle scene, -1 outside one.
int32_t running_dark_eye_scene();

}  // namespace ns_dark_eye
