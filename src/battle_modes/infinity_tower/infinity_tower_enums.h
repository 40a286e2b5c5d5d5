#pragma once
// The tower's state numbers: the battles' numbering (results between the
// end states, the camera trip last).
#include "battle_modes/pattern/mode_numbers.h"

namespace ns_scene_infinity_tower {

struct enums : ns_battle_mode::battle_numbers {};

}  // namespace ns_scene_infinity_tower
