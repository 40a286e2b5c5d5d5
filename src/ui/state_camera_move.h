#pragma once
// CAMERA_MOVE: one pan from the right end of the owner's scroll area to the
// left end. The scroll is switched off, its right bound restored and the
// camera put at the right end; after READY_LEFT_TIME still it glides to the
// left end in MOVE_LEFT_TIME (ease-out quadratic, on the unscaled tween
// time), and once those seconds have passed the state calls the owner's
// completion once. Both waits count the frame time at game speed 1
// (`game_mgr::time_elapsed_origin`), so the game speed never hurries the pan.
// Without a scroll the completion comes on the first execute. Leaving the
// state stops the glide, puts the camera at the left end and keeps the
// scroll off.
//
// The one pan of the lobby and of the story scenes that open on a pan; each
// owner gives its completion (the lobby raises the hub's
// camera-move-complete, a story scene moves on to its talk). The owner
// offers `ns_scroll::scroll* scroll()`.
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/tween.h"
#include "frame/game_mgr.h"
#include "frame/state_machine.h"
#include "ui/scroll.h"

namespace ns_ui {

template <class O>
class state_camera_move final : public state<O> {
 public:
  static constexpr float MOVE_LEFT_TIME = 5.0f;
  static constexpr float READY_LEFT_TIME = 0.1f;
  using complete_fn = void (*)(O*);

  enum step : int { NONE = 0, READY_LEFT = 1, MOVE_LEFT = 2, COMPLETE = 3, COMPLETE_DISPATCH = 4 };

  explicit state_camera_move(complete_fn in_complete) : complete_(in_complete) {}

  void enter(O* in_owner) override {
    time_ = 0.0f;
    if (init_scroll(in_owner != nullptr ? in_owner->scroll() : nullptr) == 0) set_step(COMPLETE, -1.0f);
  }
  void execute(O* in_owner, float) override {
    time_ += game_mgr::instance().time_elapsed_origin();
    update_step();
    if (current_step_ != COMPLETE) return;
    current_step_ = COMPLETE_DISPATCH;
    if (complete_ != nullptr) complete_(in_owner);
  }
  void exit(O*) override { reset_scroll(); }
  void dispose() override { scroll_ = nullptr; }

  // Holds the scroll, switches it off, restores its right bound and puts
  // the camera at the right end; 0 without a scroll.
  int init_scroll(ns_scroll::scroll* in_scroll) {
    scroll_ = in_scroll;
    if (in_scroll == nullptr) return 0;
    in_scroll->set_enabled(false);
    in_scroll->reset_bound_right();
    in_scroll->reset_camera_pos_right();
    set_step(READY_LEFT, READY_LEFT_TIME);
    return 1;
  }
  // Stops the glide, the camera at the left end, the scroll off and
  // forgotten; 0 when none was held.
  int reset_scroll() {
    ns_scroll::scroll* held = scroll_.get();
    if (held == nullptr) return 0;
    if (engine::game_object* camera = held->camera_object()) engine::stop_tweens(camera);
    held->reset_camera_pos();
    held->set_enabled(false);
    scroll_ = nullptr;
    return 1;
  }
  // 1 when the current step's time was up and it ended.
  int update_step() {
    if (target_time_ < 0.0f || time_ < target_time_) return 0;
    time_ = 0.0f;
    switch (current_step_) {
      case READY_LEFT:
        if (move_left() == 0) set_step(COMPLETE, -1.0f);
        break;
      case MOVE_LEFT: set_step(COMPLETE, -1.0f); break;
      default: break;
    }
    return 1;
  }
  // Glides the camera to the left end; 0 without a scroll or camera.
  int move_left() {
    const ns_scroll::scroll* held = scroll_.get();
    if (held == nullptr || !held->pan_camera(held->move_left(), MOVE_LEFT_TIME)) return 0;
    set_step(MOVE_LEFT, MOVE_LEFT_TIME);
    return 1;
  }

  step current_step() const { return current_step_; }
  float time() const { return time_; }
  float target_time() const { return target_time_; }

 private:
  void set_step(step in_step, float in_target_time) {
    current_step_ = in_step;
    target_time_ = in_target_time;
  }

  complete_fn complete_ = nullptr;
  engine::ref<ns_scroll::scroll> scroll_;
  step current_step_ = NONE;
  float time_ = 0.0f;
  float target_time_ = -1.0f;
};

}  // namespace ns_ui
