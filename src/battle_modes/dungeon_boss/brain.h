#pragma once
// The boss dungeon's brain: the pattern's brain over its scene, IDLE through
// FAIL_RESULT.
#include "battle_modes/dungeon_boss/game_data.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss.h"
#include "battle_modes/pattern/mode_brain.h"

namespace ns_scene_dungeon_boss {

class brain : public ns_battle_mode::mode_brain<scene_dungeon_boss, game_data> {};

}  // namespace ns_scene_dungeon_boss
