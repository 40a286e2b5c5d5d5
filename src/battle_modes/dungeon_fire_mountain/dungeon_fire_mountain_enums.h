#pragma once
// The fire mountain's state numbers: the dungeons' numbering.
#include "battle_modes/pattern/mode_numbers.h"

namespace ns_scene_dungeon_fire_mountain {

struct enums : ns_battle_mode::dungeon_numbers {};

}  // namespace ns_scene_dungeon_fire_mountain
