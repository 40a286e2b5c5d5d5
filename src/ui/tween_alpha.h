#pragma once
// tween_alpha: fades the material alpha of a world object's renderer through
// the tween library (start, stop and settings: library_tween). A new start
// needs a stop first (disabling and enabling the object does both).
#include "ui/library_tween.h"

class tween_alpha : public library_tween {
 public:
  float alpha_from() const noexcept { return alpha_from_; }
  void set_alpha_from(float in_value) noexcept { alpha_from_ = in_value; }
  float alpha_to() const noexcept { return alpha_to_; }
  void set_alpha_to(float in_value) noexcept { alpha_to_ = in_value; }

 protected:
  // The material colour becomes white with `alpha_from_`, then fades to `alpha_to_`.
  void play(engine::tween_params in_params) override;

 private:
  float alpha_from_ = 0.0f;
  float alpha_to_ = 0.0f;
};
