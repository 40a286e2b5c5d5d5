#pragma once
// tween_rotation: turns its object to `value_` (Euler degrees; the 2D
// transform turns about z) through the tween library. It starts when the
// component starts and whenever it is enabled, and stops when disabled or
// destroyed. No end is reported: `is_playing_` stays set until a stop.
#include "engine/component.h"
#include "engine/tween.h"
#include "engine/vec.h"

class tween_rotation : public engine::component {
 public:
  // Refused (false) while playing; else starts the rotation; true.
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
  engine::vec3 value() const noexcept { return value_; }
  void set_value(engine::vec3 in_value) noexcept { value_ = in_value; }

 protected:
  void on_enable() override { start_tween(); }
  void start() override { start_tween(); }
  void on_disable() override { stop_tween(); }
  void on_destroy() override { stop_tween(); }

 private:
  engine::tween_loop loop_type_ = engine::tween_loop::none;
  engine::tween_ease ease_type_ = engine::tween_ease::linear;
  float duration_ = 1.0f;
  engine::vec3 value_{};
  bool is_playing_ = false;
};
