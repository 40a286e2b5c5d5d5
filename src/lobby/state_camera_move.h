#pragma once
// CAMERA_MOVE: the lobby's one pan from the right end of the scroll area to
// the left end, in unscaled time, after a short still; at its end it raises
// the hub's camera-move-complete once. The scroll stays disabled throughout
// and after (nobody scrolls the lobby). Without a scroll it completes at once.
// The owner offers `ns_scroll::scroll* scroll()`.
#include "engine/ref.h"
#include "frame/state_machine.h"
#include "ui/scroll.h"

namespace ns_scene_lobby {

template <class O>
class state_camera_move final : public state<O> {
 public:
  static constexpr float MOVE_LEFT_TIME = 5.0f;
  static constexpr float READY_LEFT_TIME = 0.1f;

  enum step : int { NONE = 0, READY_LEFT = 1, MOVE_LEFT = 2, COMPLETE = 3, COMPLETE_DISPATCH = 4 };

  void enter(O* in_owner) override;
  void execute(O* in_owner, float in_time_elapsed) override;
  // Stops the pan and puts the camera at the left end.
  void exit(O* in_owner) override;
  void dispose() override { scroll_ = nullptr; }

  step current_step() const { return current_step_; }
  float time() const { return time_; }
  float target_time() const { return target_time_; }

 private:
  void set_step(step in_step, float in_target_time);
  void update_step();
  // Pans the camera to the left end; false without a camera.
  bool move_left();

  engine::ref<ns_scroll::scroll> scroll_;
  step current_step_ = NONE;
  float time_ = 0.0f;
  float target_time_ = -1.0f;
};

}  // namespace ns_scene_lobby
