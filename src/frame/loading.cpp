/*
 * Runs the loading screen: show and hide switch the owner object on and off around an alpha fade,
 * while a separate routine animates the dots whenever the component is enabled.
 */
#include "frame/loading.h"

#include "engine/game_object.h"

int loading::show(bool in_use_tween, float in_duration) {
  if (is_active()) return 0;
  owner()->set_active(true);
  set_enabled(true);
  if (!in_use_tween) {
    fade_.set_alpha(1.0f);
    return 1;
  }
  return fade_.begin(*this, 0.0f, 1.0f, in_duration);
}

int loading::hide(bool in_use_tween, float in_duration) {
  if (!is_active()) return 0;
  if (!in_use_tween) {
    fade_.stop();
    owner()->set_active(false);
    return 1;
  }
  return fade_.begin(*this, 1.0f, 0.0f, in_duration, [this] {
    fade_.stop();
    owner()->set_active(false);
  });
}

void loading::reset() {
  dot_count_ = 0;
  refresh_text();
}

void loading::step_dots(int& io_dot_count, int& io_add_offset) {
  io_dot_count += io_add_offset;
  if (io_dot_count < 1 || io_dot_count > 4) io_add_offset = -io_add_offset;
}

void loading::on_enable() {
  dot_count_ = 0;
  refresh_text();
  // Stopping the earlier routine keeps a single loop stepping the dots.
  dot_handle_.stop();
  dot_handle_ = start_routine(dot_routine());
}

void loading::on_disable() { dot_handle_.stop(); }

// The count can be -1 after a reset to 0 with the offset still -1; it then draws no dots, and that
// step has already turned the offset round.
void loading::refresh_text() { text_ = "Loading" + std::string(static_cast<std::size_t>(dot_count_ < 0 ? 0 : dot_count_), '.'); }

engine::routine loading::dot_routine() {
  for (;;) {
    co_await engine::wait_seconds(DOT_STEP_TIME);
    step_dots(dot_count_, add_offset_);
    refresh_text();
  }
}
