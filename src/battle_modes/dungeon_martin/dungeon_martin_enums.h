#pragma once
// The martin dungeon's state numbers: the dungeons' numbering.
#include "battle_modes/pattern/mode_numbers.h"

namespace ns_scene_dungeon_martin {

struct enums : ns_battle_mode::dungeon_numbers {};

}  // namespace ns_scene_dungeon_martin
