#pragma once
// tween_rotation: turns its object to `value_` (Euler degrees; the 2D
// transform turns about z) through the tween library (start, stop and
// settings: library_tween).
#include "engine/vec.h"
#include "ui/library_tween.h"

class tween_rotation : public library_tween {
 public:
  engine::vec3 value() const noexcept { return value_; }
  void set_value(engine::vec3 in_value) noexcept { value_ = in_value; }

 protected:
  void play(engine::tween_params in_params) override;

 private:
  engine::vec3 value_{};
};
