#pragma once
// CAMERA_TRIP: the opening sweep of the camera from my end of the field to
// the enemy's end and back, in unscaled time; a key or touch skips the rest.
// At its end the state raises the game start once. With sleep mode or
// auto-repeat on there is no sweep.
#include "engine/ref.h"
#include "frame/state_machine.h"
#include "ui/scroll.h"

namespace ns_scene_game {

template <class S>
class state_camera_trip : public state<S> {
 public:
  static constexpr float MOVE_RIGHT_TIME = 3.0f;
  static constexpr float MOVE_LEFT_TIME = 2.0f;
  static constexpr float READY_RIGHT_TIME = 0.5f;
  static constexpr float READY_LEFT_TIME = 1.0f;
  static constexpr float COMPLETE_TIME = 0.01f;
  // The view's right edge ends this far beyond the rightmost enemy (and the
  // bound this far beyond a defended crystal).
  static constexpr float EDGE_SPACE = 1.4f;

  enum step : int {
    NONE = 0,
    READY_RIGHT = 1,
    MOVE_RIGHT = 2,
    READY_LEFT = 3,
    MOVE_LEFT = 4,
    COMPLETE_READY = 5,
    COMPLETE = 6,
    COMPLETE_DISPATCH = 7,
  };

  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  void exit(S* in_scene) override;
  void dispose() override { scroll_ = nullptr; }

  // Ends the sweep early (0.01 s later); false once it is completing.
  bool set_complete();
  bool init_scroll(ns_scroll::scroll* in_scroll);
  bool reset_scroll();
  // Virtual for the battle modes, whose bounds differ.
  virtual float find_bound_right() const;
  virtual float find_right_pos() const;
  bool move_right();
  bool move_left();
  void update_step();

  step current_step() const { return current_step_; }
  float time() const { return time_; }
  float target_time() const { return target_time_; }

 protected:
  engine::game_object* camera_object() const;
  void set_step(step in_step, float in_target_time);

  engine::ref<ns_scroll::scroll> scroll_;
  step current_step_ = NONE;
  float time_ = 0.0f;
  float target_time_ = -1.0f;
};

}  // namespace ns_scene_game
