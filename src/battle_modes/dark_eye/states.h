#pragma once
// The dark eye's states beside the pattern's: CLEAR and FAIL put the units
// to idle and show their banner, then after 2 s (unscaled) enter their
// result state; the camera trip is the stage battle's, which starts at once
// in sleep mode or with auto progress and bounds the view 1.4 past a
// defended crystal.
#include <string>

#include "battle_modes/dark_eye/scene_dark_eye.h"
#include "battle_modes/pattern/mode_states.h"
#include "frame/game_enum.h"

namespace ns_scene_dark_eye {

template <game_enum::text_type BANNER, int NEXT, int SELF>
class state_banner : public state<scene_dark_eye> {
 public:
  static constexpr float DURATION = 2.0f;

  void enter(scene_dark_eye* in_scene) override;
  void execute(scene_dark_eye* in_scene, float in_time_elapsed) override;
  void exit(scene_dark_eye*) override {}
  void dispose() override {}
  float time() const { return time_; }

 private:
  float time_ = 0.0f;
};

using state_clear = state_banner<game_enum::CLEAR, enums::CLEAR_RESULT, enums::CLEAR>;
using state_fail = state_banner<game_enum::FAIL, enums::FAIL_RESULT, enums::FAIL>;

class state_camera_trip : public ns_battle_mode::state_camera_trip<scene_dark_eye> {
  using stage_trip = ns_scene_game::state_camera_trip<scene_dark_eye>;

 public:
  void enter(scene_dark_eye* in_scene) override { stage_trip::enter(in_scene); }
  float find_bound_right() const override { return stage_trip::find_bound_right(); }
};

}  // namespace ns_scene_dark_eye
