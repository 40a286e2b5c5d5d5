#include "ui/tween_value.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/tween.h"
#include "frame/util_mgr.h"

namespace tween {
namespace {

// Above this a count would take too many visible steps: the text jumps.
constexpr int64_t MAX_COUNTED_VALUE = 1000000;

// The shortest fixed-point text that reads back as the same float (12.5, 1500).
std::string plain_decimal(float in_value) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, in_value, std::chars_format::fixed);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
}

// The running value as a whole number, truncated toward zero; clamped to
// int, since a count may start from any 64-bit value.
int whole_number(float in_value) {
  constexpr float LIMIT = 2147483520.0f;  // the largest float below 2^31
  if (!(in_value == in_value)) return 0;
  if (in_value >= LIMIT) return static_cast<int>(LIMIT);
  if (in_value <= -LIMIT) return -static_cast<int>(LIMIT);
  return static_cast<int>(in_value);
}

}  // namespace

bool tween_value::start_tween(float in_from, float in_to) { return start_tween(in_from, in_to, duration_); }

bool tween_value::start_tween(float in_from, float in_to, float in_time) {
  if (!(in_time > 0.0f)) return false;
  complete_value_float_ = in_to;
  complete_value_long_ = 0;
  return start_tween_internal(in_from, in_to, in_time);
}

bool tween_value::start_tween(int64_t in_from, int64_t in_to) { return start_tween(in_from, in_to, duration_); }

bool tween_value::start_tween(int64_t in_from, int64_t in_to, float in_time) {
  complete_value_long_ = in_to;
  complete_value_float_ = 0.0f;
  if (in_to > MAX_COUNTED_VALUE || !(in_time > 0.0f)) {
    onComplete();
    return true;
  }
  return start_tween_internal(static_cast<float>(in_from), static_cast<float>(in_to), in_time);
}

bool tween_value::stop_tween() {
  engine::stop_tweens(owner());
  return true;
}

bool tween_value::start_tween_internal(float in_from, float in_to, float in_time) {
  if (!(in_time > 0.0f)) return false;
  engine::stop_tweens(owner());
  engine::tween_params p;
  p.duration = in_time;
  p.ease = ease_type_;
  p.listener = this;
  p.on_complete = [this] { onComplete(); };
  // Truncation keeps a count upward from showing its target before the end.
  engine::tween_value(owner(), in_from, in_to, std::move(p),
                      [this](float in_value) { onUpdateValue(whole_number(in_value)); });
  return true;
}

void tween_value::onUpdateValue(int in_value) {
  engine::text* t = txt_.get();
  if (!t) return;
  t->set_text(use_comma_ ? util_mgr::instance().str_num(in_value) : std::to_string(in_value));
}

void tween_value::onComplete() {
  engine::text* t = txt_.get();
  if (!t) return;
  if (complete_value_float_ > 0.0f) {
    t->set_text(plain_decimal(complete_value_float_));
  } else {
    t->set_text(use_comma_ ? util_mgr::instance().str_num(complete_value_long_)
                           : std::to_string(complete_value_long_));
  }
}

void tween_value::on_destroy() { stop_tween(); }

}  // namespace tween
