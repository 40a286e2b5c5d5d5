#pragma once
// tween_alpha: fades the material alpha of a world object's renderer through
// the tween library. It starts when the component starts and whenever it is
// enabled, and stops when disabled or destroyed. The library reports no end,
// so `is_playing_` stays set after the fade is over: a new start needs a stop
// first (disabling and enabling the object does both).
#include "engine/component.h"
#include "engine/tween.h"

class tween_alpha : public engine::component {
 public:
  // Refused (false) while playing. Otherwise the material colour becomes white
  // with `alpha_from_`, the fade to `alpha_to_` starts, and it is playing; true.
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
  float alpha_from() const noexcept { return alpha_from_; }
  void set_alpha_from(float in_value) noexcept { alpha_from_ = in_value; }
  float alpha_to() const noexcept { return alpha_to_; }
  void set_alpha_to(float in_value) noexcept { alpha_to_ = in_value; }

 protected:
  void on_enable() override { start_tween(); }
  void start() override { start_tween(); }
  void on_disable() override { stop_tween(); }
  void on_destroy() override { stop_tween(); }

 private:
  engine::tween_loop loop_type_ = engine::tween_loop::none;
  engine::tween_ease ease_type_ = engine::tween_ease::linear;
  float duration_ = 1.0f;
  float alpha_from_ = 0.0f;
  float alpha_to_ = 0.0f;
  bool is_playing_ = false;
};
