#pragma once
// The martin dungeon's brain: the pattern's brain over its scene, IDLE
// through FAIL_RESULT.
#include "battle_modes/dungeon_martin/game_data.h"
#include "battle_modes/dungeon_martin/scene_dungeon_martin.h"
#include "battle_modes/pattern/mode_brain.h"

namespace ns_scene_dungeon_martin {

class brain : public ns_battle_mode::mode_brain<scene_dungeon_martin, game_data> {};

}  // namespace ns_scene_dungeon_martin
