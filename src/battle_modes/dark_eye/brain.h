#pragma once
// The dark eye's brain: the pattern's brain with the dark eye's own CLEAR,
// FAIL and camera trip.
#include <memory>

#include "battle_modes/dark_eye/game_data.h"
#include "battle_modes/dark_eye/scene_dark_eye.h"
#include "battle_modes/dark_eye/states.h"
#include "battle_modes/pattern/mode_brain.h"

namespace ns_scene_dark_eye {

class brain : public ns_battle_mode::mode_brain<scene_dark_eye, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override {
    switch (in_type) {
      case enums::CLEAR: return std::make_unique<state_clear>();
      case enums::FAIL: return std::make_unique<state_fail>();
      case enums::CAMERA_TRIP: return std::make_unique<state_camera_trip>();
      default: return mode_brain::make_state(in_type);
    }
  }
};

}  // namespace ns_scene_dark_eye
