#pragma once
// The base of the components that hand one animation to the tween library
// (tween_alpha, tween_rotation): loop type, ease and duration, the playing
// flag, start when the component starts and whenever it is enabled, stop when
// disabled or destroyed. The library reports no end, so `is_playing_` stays
// set until a stop.
#include "engine/component.h"
#include "engine/tween.h"

class library_tween : public engine::component {
 public:
  // Refused (false) while playing; else starts the animation; true.
  bool start_tween();
  // False when not playing; else stops every library tween on the object; true.
  bool stop_tween();

  bool is_playing() const noexcept { return is_playing_; }
  engine::tween_loop loop_type() const noexcept { return loop_type_; }
  void set_loop_type(engine::tween_loop in_value) noexcept { loop_type_ = in_value; }
  engine::tween_ease ease_type() const noexcept { return ease_type_; }
  void set_ease_type(engine::tween_ease in_value) noexcept { ease_type_ = in_value; }
  float duration() const noexcept { return duration_; }
  void set_duration(float in_value) noexcept { duration_ = in_value; }

 protected:
  // Starts the subclass's animation with these settings.
  virtual void play(engine::tween_params in_params) = 0;

  void on_enable() override { start_tween(); }
  void start() override { start_tween(); }
  void on_disable() override { stop_tween(); }
  void on_destroy() override { stop_tween(); }

 private:
  engine::tween_loop loop_type_ = engine::tween_loop::none;
  engine::tween_ease ease_type_ = engine::tween_ease::linear;
  float duration_ = 1.0f;
  bool is_playing_ = false;
};
