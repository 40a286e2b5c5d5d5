#pragma once
// The arena's brain: the pattern's brain with the arena's enemy make state,
// camera trip and banner end states.
#include "battle_modes/pattern/mode_brain.h"
#include "battle_modes/pattern/mode_timed_end.h"
#include "battle_modes/pvp_basic/game_data.h"
#include "battle_modes/pvp_basic/scene_pvp_basic.h"
#include "battle_modes/pvp_basic/states.h"

namespace ns_scene_pvp_basic {

class brain : public ns_battle_mode::mode_brain<scene_pvp_basic, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override {
    if (in_type == enums::MAKE_ENEMY_TEAM) return std::make_unique<state_make_enemy_team>();
    if (in_type == enums::CAMERA_TRIP) return std::make_unique<state_camera_trip>();
    if (auto made = ns_battle_mode::make_banner_end_state<scene_pvp_basic>(in_type)) return made;
    return mode_brain::make_state(in_type);
  }
};

}  // namespace ns_scene_pvp_basic
