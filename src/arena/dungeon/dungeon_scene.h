#pragma once
// What the dungeons ask of the scenes: whether a scene is a dungeon and
// which scene runs now (-1 without the scene manager).
#include <cstdint>

namespace ns_dungeon {

bool is_dungeon_scene(int32_t in_scene_index);
int32_t current_scene_index();
// A dungeon battle runs now: its scene, else -1.
int32_t running_dungeon_scene();

}  // namespace ns_dungeon
