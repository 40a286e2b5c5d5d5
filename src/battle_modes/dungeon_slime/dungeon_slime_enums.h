#pragma once
// The slime dungeon's state numbers: the dungeons' numbering with RESET in
// the camera trip's place (9), and its time limit.
#include "battle_modes/pattern/mode_numbers.h"

namespace ns_scene_dungeon_slime {

struct enums : ns_battle_mode::dungeon_numbers {
  static constexpr int RESET = CAMERA_TRIP;
  static constexpr float BATTLE_DURATION = 180.0f;
};

}  // namespace ns_scene_dungeon_slime
