#pragma once
// The tower's brain: the pattern's brain with the tower's camera trip and
// banner end states.
#include "battle_modes/infinity_tower/game_data.h"
#include "battle_modes/infinity_tower/scene_infinity_tower.h"
#include "battle_modes/infinity_tower/states.h"
#include "battle_modes/pattern/mode_brain.h"
#include "battle_modes/pattern/mode_timed_end.h"

namespace ns_scene_infinity_tower {

class brain : public ns_battle_mode::mode_brain<scene_infinity_tower, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override {
    if (in_type == enums::CAMERA_TRIP) return std::make_unique<state_camera_trip>();
    if (auto made = ns_battle_mode::make_banner_end_state<scene_infinity_tower>(in_type)) return made;
    return mode_brain::make_state(in_type);
  }
};

}  // namespace ns_scene_infinity_tower
