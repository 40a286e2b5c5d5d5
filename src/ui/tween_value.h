#pragma once
// tween::tween_value: a number text that counts from one value to another
// through the tween library, then shows the exact target. The running value
// is written as a whole number, truncated toward zero.
#include <cstdint>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/tween_ease.h"
#include "engine/ui_graphic.h"

namespace tween {

class tween_value : public engine::component {
 public:
  // Counts over `duration_` / in_time seconds; refused (false) for a time of
  // 0 or less. Keeps the float target and sets the 64-bit one to 0.
  bool start_tween(float in_from, float in_to);
  bool start_tween(float in_from, float in_to, float in_time);
  // Keeps the 64-bit target and sets the float one to 0. A target above
  // 1000000 or a time of 0 or less shows the final text at once (true).
  bool start_tween(int64_t in_from, int64_t in_to);
  bool start_tween(int64_t in_from, int64_t in_to, float in_time);
  // Stops every library tween on the object. Always true.
  bool stop_tween();

  // The library's update: the whole-number value, grouped with "," from
  // 1000 when `use_comma_`. Nothing without a text.
  void onUpdateValue(int in_value);
  // The library's completion: a float target above 0 in its plain decimal
  // form, else the 64-bit target (grouped when `use_comma_`). Nothing without a text.
  void onComplete();

  // Layout values.
  engine::tween_ease ease_type() const noexcept { return ease_type_; }
  void set_ease_type(engine::tween_ease in_ease) noexcept { ease_type_ = in_ease; }
  float duration() const noexcept { return duration_; }
  void set_duration(float in_duration) noexcept { duration_ = in_duration; }
  engine::text* txt() const noexcept { return txt_.get(); }
  void set_txt(engine::text* in_txt) noexcept { txt_ = in_txt; }
  bool use_comma() const noexcept { return use_comma_; }
  void set_use_comma(bool in_use_comma) noexcept { use_comma_ = in_use_comma; }

 protected:
  void on_destroy() override;

 private:
  bool start_tween_internal(float in_from, float in_to, float in_time);

  engine::tween_ease ease_type_ = engine::tween_ease::linear;
  float duration_ = 1.0f;
  engine::ref<engine::text> txt_;
  bool use_comma_ = false;
  float complete_value_float_ = 0.0f;
  int64_t complete_value_long_ = 0;
};

}  // namespace tween
