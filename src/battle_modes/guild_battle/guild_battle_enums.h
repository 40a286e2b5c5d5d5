#pragma once
// The guild battles' state numbers: CLEAR 7, CLEAR_RESULT 8, FAIL 9,
// FAIL_RESULT 10, CAMERA_TRIP 11.
#include "battle_modes/pattern/mode_numbers.h"

namespace ns_scene_guild_battle {

struct enums : ns_battle_mode::battle_numbers {};

}  // namespace ns_scene_guild_battle
