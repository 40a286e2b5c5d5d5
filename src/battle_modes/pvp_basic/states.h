#pragma once
// The arena's own states: MAKE_ENEMY_TEAM hides the opponent's units as it
// is left, and the camera trip travels once to the opponent's end, fades
// the decorations, shows the opponent's side with its card monsters and the
// appear text, and leaves the camera there. The trip counts unscaled time
// and cannot be skipped.
#include "battle/stage_battle/state_make.h"
#include "engine/ref.h"
#include "frame/state_machine.h"
#include "ui/scroll.h"

namespace ns_scene_pvp_basic {

class scene_pvp_basic;

class state_make_enemy_team : public ns_scene_game::state_make_enemy_team<scene_pvp_basic> {
 public:
  void exit(scene_pvp_basic*) override { hide_units(); }
  // False when the enemy side or its units are missing.
  static bool hide_units();
};

class state_camera_trip : public state<scene_pvp_basic> {
 public:
  static constexpr const char* TAG = "ns_scene_pvp_basic.state_camera_trip";
  // Declared with the trip's vocabulary; the steps below set the times.
  static constexpr float MOVE_RIGHT_TIME = 3.0f;
  static constexpr float MOVE_LEFT_TIME = 2.0f;
  static constexpr float READY_RIGHT_TIME = 0.5f;
  static constexpr float UNIT_SHOW_TIME = 0.5f;
  static constexpr float READY_LEFT_TIME = 1.0f;

  enum step : int { NONE = 0, READY_RIGHT = 1, MOVE_RIGHT = 2, UNIT_SHOW = 3, READY_LEFT = 4, COMPLETE = 5, COMPLETE_DISPATCH = 6 };

  void enter(scene_pvp_basic* in_scene) override;
  void execute(scene_pvp_basic* in_scene, float in_time_elapsed) override;
  void exit(scene_pvp_basic* in_scene) override;
  void dispose() override { scroll_ = nullptr; }

  bool init_scroll(ns_scroll::scroll* in_scroll);
  void update_step(scene_pvp_basic* in_scene);
  // The camera to the scroll's full right; the tween's seconds (negative without camera).
  float move_right();
  // The opponent's units, each with the appear particle.
  static bool show_units();
  // The opponent's card monsters made, then all its units shown.
  static void reveal_opponent();

  step current_step() const { return current_step_; }
  float time() const { return time_; }
  float target_time() const { return target_time_; }

 private:
  void set_step(step in_step, float in_target_time) {
    current_step_ = in_step;
    target_time_ = in_target_time;
  }

  engine::ref<ns_scroll::scroll> scroll_;
  step current_step_ = NONE;
  float time_ = 0.0f;
  float target_time_ = -1.0f;
};

}  // namespace ns_scene_pvp_basic
