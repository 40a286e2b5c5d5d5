#pragma once
// tween_alpha_ui_abstract: fades the alpha of a UI object (and, by default,
// of everything under it) from `src_alpha_` to `dest_alpha_` and, with
// ping-pong, back again, for `loop_count_` passes. It runs its own routine,
// resumed once a frame and stepped by the tweens' time base
// (engine::tween_delta_time, scaled), so the fade follows the game speed. The routine's first step, inside start(), only sets up; time counts
// from the next frame on. Subclasses say what is faded through the four
// virtual operations.
//
// Life cycle: when created, init, refresh_render_list, then start(none) with
// `is_auto_play_`; whenever enabled, start(none) with `is_auto_play_`;
// disabled or destroyed, it stops and drops its callback without calling it.
#include <cstdint>
#include <functional>

#include "engine/component.h"
#include "engine/routine.h"

class tween_alpha_ui_abstract : public engine::component {
 public:
  using callback = std::function<void()>;

  // Restarts the fade with the current settings; in_callback (may be empty)
  // runs once when it finishes. Always true.
  bool start(callback in_callback);
  // Refused (false) for a duration of 0 or less (or not a number) and for
  // equal alphas; else keeps the duration and both alphas, each clamped to
  // 0..1, and restarts as above.
  bool start(float in_duration, float in_src_alpha, float in_dest_alpha, callback in_callback);
  // Drops the callback and stops the routine. Always true.
  bool stop();
  // Calls the callback; false when there is none.
  bool dispatch_callback();

  // A routine is held (the fade is running).
  bool is_playing() const { return routine_.running(); }
  bool is_include_children() const noexcept { return is_include_children_; }
  void set_is_include_children(bool in_value) noexcept { is_include_children_ = in_value; }
  bool is_auto_play() const noexcept { return is_auto_play_; }
  void set_is_auto_play(bool in_value) noexcept { is_auto_play_ = in_value; }
  // Passes before finishing; 0 or less: endless.
  int32_t loop_count() const noexcept { return loop_count_; }
  void set_loop_count(int32_t in_value) noexcept { loop_count_ = in_value; }
  bool is_auto_hide() const noexcept { return is_auto_hide_; }
  void set_is_auto_hide(bool in_value) noexcept { is_auto_hide_ = in_value; }
  bool is_ping_pong() const noexcept { return is_ping_pong_; }
  void set_is_ping_pong(bool in_value) noexcept { is_ping_pong_ = in_value; }
  // Seconds (scaled) held at `dest_alpha_` before running back.
  float ping_pong_delay() const noexcept { return ping_pong_delay_; }
  void set_ping_pong_delay(float in_value) noexcept { ping_pong_delay_ = in_value; }

  // The layout's values of one pass, used by start(callback) and auto play.
  float duration() const noexcept { return duration_; }
  void set_duration(float in_value) noexcept { duration_ = in_value; }
  float src_alpha() const noexcept { return src_alpha_; }
  void set_src_alpha(float in_value) noexcept { src_alpha_ = in_value; }
  float dest_alpha() const noexcept { return dest_alpha_; }
  void set_dest_alpha(float in_value) noexcept { dest_alpha_ = in_value; }
  // Position in the pass (seconds) and passes finished, as the routine left them.
  float time() const noexcept { return time_; }
  int32_t current_loop_count() const noexcept { return current_loop_count_; }

  // Makes the (empty) list of faded items.
  virtual void init() = 0;
  // Collects the faded items anew; false when there is no list.
  virtual bool refresh_render_list() = 0;
  // Sets every listed item's alpha; false for an empty list.
  virtual bool set_alpha(float in_alpha) = 0;
  // The first listed item's alpha; 0 for an empty list.
  virtual float get_alpha() = 0;

 protected:
  // The engine's start call stays reachable beside the fade's start overloads.
  using engine::component::start;
  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  engine::routine run(uint64_t in_generation);
  // Ends a finished fade: callback, forget the routine, auto hide. False when
  // the callback started or stopped the fade meanwhile.
  bool finish(uint64_t in_generation);

  float duration_ = 1.0f;
  float src_alpha_ = 1.0f;
  float dest_alpha_ = 0.0f;
  bool is_auto_play_ = false;
  int32_t loop_count_ = 1;
  bool is_include_children_ = true;
  bool is_auto_hide_ = false;
  bool is_ping_pong_ = true;
  float ping_pong_delay_ = 0.0f;
  float time_ = 0.0f;
  int32_t current_loop_count_ = 0;
  engine::routine_handle routine_;
  callback callback_;
  // Bumped by every start and stop, so a routine can tell it was replaced.
  uint64_t generation_ = 0;
};
