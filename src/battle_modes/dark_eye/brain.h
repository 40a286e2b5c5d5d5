#pragma once
// The dark eye's brain: the pattern's brain with the banner end states
// and the dark eye's camera trip.
#include <memory>

#include "battle_modes/dark_eye/game_data.h"
#include "battle_modes/dark_eye/scene_dark_eye.h"
#include "battle_modes/dark_eye/states.h"
#include "battle_modes/pattern/mode_brain.h"
#include "battle_modes/pattern/mode_timed_end.h"

namespace ns_scene_dark_eye {

class brain : public ns_battle_mode::mode_brain<scene_dark_eye, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override {
    switch (in_type) {
      case enums::CAMERA_TRIP: return std::make_unique<state_camera_trip>();
      default:
        if (auto made = ns_battle_mode::make_banner_end_state<scene_dark_eye>(in_type)) return made;
        return mode_brain::make_state(in_type);
    }
  }
};

}  // namespace ns_scene_dark_eye
