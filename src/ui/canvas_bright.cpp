/*
 * Runs the flash as a small state machine: start stores the three durations and enters SHOW, then
 * update adds frame time and moves on through DELAY and HIDE until stop returns to NONE. Changes
 * made through set_state put the phase clock back to zero. The kept instance is reached through a
 * file-level pointer that awake sets and the destructor clears.
 */
#include "ui/canvas_bright.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui_camera.h"
#include "frame/util_mgr.h"

namespace {
canvas_bright* g_instance = nullptr;
}

canvas_bright::~canvas_bright() {
  // A duplicate that destroys itself in awake must not clear the pointer to the kept instance.
  if (g_instance == this) g_instance = nullptr;
}

canvas_bright* canvas_bright::instance() { return g_instance; }

void canvas_bright::awake() {
  if (g_instance != nullptr && g_instance != this) {
    engine::destroy(owner());
    return;
  }
  g_instance = this;
  owner()->keep_across_loads();
}

bool canvas_bright::start(float in_show_sec, float in_delay_sec, float in_hide_sec) {
  if (!img_) return false;
  refresh_camera();
  show_sec_ = in_show_sec;
  delay_sec_ = in_delay_sec;
  hide_sec_ = in_hide_sec;
  util_mgr::instance().set_visible_obj(img_.get(), true);
  return set_state(SHOW);
}

bool canvas_bright::stop() {
  if (!img_) return false;
  util_mgr::instance().set_visible_obj(img_.get(), false);
  state_ = NONE;
  return true;
}

bool canvas_bright::refresh_camera() {
  engine::canvas* c = canvas_.get();
  // A camera already assigned is kept; asking at each start fills a slot that is still empty.
  if (!c || c->world_camera()) return false;
  engine::camera* main = engine::camera::main();
  if (!main) return false;
  c->set_world_camera(main);
  return true;
}

bool canvas_bright::set_state(state in_state) {
  state_ = in_state;
  current_sec_ = 0.0f;
  return true;
}

void canvas_bright::apply_alpha(float in_duration, bool in_rising) {
  // A phase of no length is over at once: its end value.
  const float ratio = in_duration > 0.0f ? util_mgr::instance().find_value(current_sec_ / in_duration, 0.0f, 1.0f) : 1.0f;
  // 0.5 s into a 2 s phase the ratio is 0.25; swapping the two ends turns the same ratio into a
  // fade out.
  const float alpha = in_rising ? util_mgr::instance().interpolate(0.0f, 1.0f, ratio)
                                : util_mgr::instance().interpolate(1.0f, 0.0f, ratio);
  img_->set_alpha(alpha);
}

void canvas_bright::update() {
  // This check also covers apply_alpha, which uses the image without testing it.
  if (!img_ || state_ == NONE) return;
  current_sec_ += engine::delta_time();
  switch (state_) {
    case SHOW:
      apply_alpha(show_sec_, true);
      // The alpha is set before the change, so the last frame of the phase still gets its value.
      // Time beyond the end is dropped with the clock: a phase of 0.1 s at 0.06 s per frame lasts
      // 0.12 s, and one of length 0 still takes one update.
      if (current_sec_ >= show_sec_) set_state(DELAY);
      break;
    case DELAY:
      if (current_sec_ >= delay_sec_) set_state(HIDE);
      break;
    case HIDE:
      apply_alpha(hide_sec_, false);
      if (current_sec_ >= hide_sec_) stop();
      break;
    case NONE:
      break;
  }
}
