/*
 * Runs a fade as a routine that moves a clock along the pass each frame and turns it into an alpha
 * for the subclass's set_alpha. Starting replaces the running routine and callback, and stopping
 * drops both. Each of them bumps a generation number, which lets a finishing routine notice that
 * its own callback has started or stopped the fade.
 */
#include "ui/tween_alpha_ui_abstract.h"

#include <cmath>
#include <utility>

#include "engine/tween.h"
#include "frame/util_mgr.h"

namespace {
// How often the faded items are collected again while a fade runs, so
// graphics made under the object after the start join it.
constexpr float LIST_REFRESH_SECONDS = 0.1f;
}  // namespace

bool tween_alpha_ui_abstract::start(callback in_callback) {
  refresh_render_list();
  callback_ = nullptr;
  routine_.stop();
  ++generation_;
  callback_ = std::move(in_callback);
  // Applied here because the routine sets no alpha until the next frame.
  set_alpha(src_alpha_);
  routine_ = start_routine(run(generation_));
  return true;
}

bool tween_alpha_ui_abstract::start(float in_duration, float in_src_alpha, float in_dest_alpha,
                                    callback in_callback) {
  if (!(in_duration > 0.0f) || in_src_alpha == in_dest_alpha) return false;
  const util_mgr& util = util_mgr::instance();
  duration_ = in_duration;
  src_alpha_ = util.find_value(in_src_alpha, 0.0f, 1.0f);
  dest_alpha_ = util.find_value(in_dest_alpha, 0.0f, 1.0f);
  return start(std::move(in_callback));
}

bool tween_alpha_ui_abstract::stop() {
  callback_ = nullptr;
  ++generation_;
  routine_.stop();
  return true;
}

bool tween_alpha_ui_abstract::dispatch_callback() {
  if (!callback_) return false;
  callback call = callback_;  // the callback may stop or restart the fade
  call();
  return true;
}

void tween_alpha_ui_abstract::awake() {
  init();
  refresh_render_list();
  if (is_auto_play_) start(nullptr);
}

void tween_alpha_ui_abstract::on_enable() {
  if (is_auto_play_) start(nullptr);
}

void tween_alpha_ui_abstract::on_disable() { stop(); }

void tween_alpha_ui_abstract::on_destroy() { stop(); }

engine::routine tween_alpha_ui_abstract::run(uint64_t in_generation) {
  if (src_alpha_ == dest_alpha_) co_return;
  float list_timer = 0.0f;
  float direction = 1.0f;
  time_ = 0.0f;
  current_loop_count_ = 0;
  co_await engine::next_frame();
  for (;;) {
    const float dt = engine::tween_delta_time();
    list_timer += dt;
    if (list_timer > LIST_REFRESH_SECONDS) {
      list_timer = 0.0f;
      refresh_render_list();
    }
    time_ += dt * direction;
    // Without ping-pong a pass ends beyond the duration; with it, only when the clock has run back
    // below 0, so there and back count as one.
    if ((time_ > duration_ && !is_ping_pong_) || time_ < 0.0f) ++current_loop_count_;
    // The clock may overshoot: 1.02 s of a 1 s pass is held to a ratio of 1, so a one-way fade
    // ends exactly on its target alpha.
    const float ratio = util_mgr::instance().find_value(time_ / duration_, 0.0f, 1.0f);
    set_alpha(src_alpha_ + (dest_alpha_ - src_alpha_) * ratio);
    if (loop_count_ >= 1 && current_loop_count_ >= loop_count_) {
      finish(in_generation);
      co_return;
    }
    if (time_ > duration_) {
      if (is_ping_pong_) {
        time_ = duration_;
        direction = -1.0f;
        if (ping_pong_delay_ > 0.0f) co_await engine::wait_seconds(ping_pong_delay_);
      } else {
        time_ = 0.0f;
        direction = 1.0f;
      }
    } else if (time_ < 0.0f) {
      time_ = 0.0f;
      direction = 1.0f;
    }
    co_await engine::next_frame();
  }
}

bool tween_alpha_ui_abstract::finish(uint64_t in_generation) {
  dispatch_callback();
  // If the callback restarted the fade, the held routine is the new one, and clearing it or hiding
  // the object would break that fade.
  if (generation_ != in_generation) return false;
  routine_ = {};
  if (is_auto_hide_) util_mgr::instance().set_visible_obj(owner(), false);
  return true;
}
