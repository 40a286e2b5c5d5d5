#pragma once
// The transition: a full-screen picture faded in before a scene change and
// faded out by the next scene.
#include <functional>

#include "engine/component.h"
#include "frame/loading_fade.h"

class loading_indicator;

class loading_transition : public engine::component {
 public:
  static constexpr const char* TAG = "loading_transition";
  // Durations below this mean "the configured duration".
  static constexpr float MIN_TIME = 0.1f;

  // in_indicator: the busy indicator shown with the transition (may be null).
  explicit loading_transition(loading_indicator* in_indicator = nullptr, float in_time = 1.0f);

  // Optionally shows the busy indicator; makes the transition visible. 1.
  int show(bool in_is_show_indicator);
  // Hides the indicator, target alpha 0, stops the fade, hides the transition. 1.
  int hide();
  // 0 when visible and already heading for 1; otherwise shows the indicator,
  // makes the transition visible and fades from the current alpha to 1.
  int show_tween(float in_time);
  // 0 when visible and already heading for 0; otherwise hides the indicator,
  // makes the transition visible and fades from the current alpha to 0, and
  // hides the transition when that fade completes.
  int hide_tween(float in_time);
  // The fade itself (see the source for its steps).
  int play_tween(float in_src_alpha, float in_dest_alpha, float in_time, std::function<void()> in_callback);

  float time() const { return time_; }
  // A value below MIN_TIME stores the duration configured at creation instead.
  void set_time(float in_time) { time_ = in_time < MIN_TIME ? origin_time_ : in_time; }
  bool is_visible() const;
  float alpha() const { return fade_.alpha(); }
  float target_alpha() const { return target_alpha_; }
  bool is_fading() const { return fade_.is_playing(); }

 protected:
  void awake() override;

 private:
  loading_indicator* indicator_;
  ns_loading::loading_fade fade_;
  float time_;
  float target_alpha_ = 0.0f;
  float origin_time_ = -1.0f;
};
