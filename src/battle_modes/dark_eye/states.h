#pragma once
// The dark eye's camera trip beside the pattern's states: the stage
// battle's, which starts at once in sleep mode or with auto progress and
// bounds the view 1.4 past a defended crystal.
#include <string>

#include "battle_modes/dark_eye/scene_dark_eye.h"
#include "battle_modes/pattern/mode_states.h"

namespace ns_scene_dark_eye {

class state_camera_trip : public ns_battle_mode::state_camera_trip<scene_dark_eye> {
  using stage_trip = ns_scene_game::state_camera_trip<scene_dark_eye>;

 public:
  void enter(scene_dark_eye* in_scene) override { stage_trip::enter(in_scene); }
  float find_bound_right() const override { return stage_trip::find_bound_right(); }
};

}  // namespace ns_scene_dark_eye
