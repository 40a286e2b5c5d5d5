/*
 * Polls the screen orientation and announces a turn between the landscape sides; start records the
 * first reading, and the endless watch routine calls check after each wait.
 */
#include "ui/orientation_checker.h"

#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "ui/safe_area_mgr.h"

namespace lib_safe_area {

bool orientation_checker::is_proper_orientation(engine::screen_orientation in_orientation) {
  return in_orientation == engine::screen_orientation::landscape_left ||
         in_orientation == engine::screen_orientation::landscape_right;
}

void orientation_checker::start() {
  owner()->keep_across_loads();
  current_orientation_ = engine::services().orientation();
  start_routine(watch());
}

engine::routine orientation_checker::watch() {
  for (;;) {
    co_await engine::wait_seconds_realtime(CHECK_SECONDS);
    check();
  }
}

void orientation_checker::check() {
  const engine::screen_orientation now = engine::services().orientation();
  // Left, portrait, left raises nothing; left, portrait, right raises both events once.
  if (!is_proper_orientation(now) || now == current_orientation_) return;
  // Recorded before the events, so listeners already read the new value.
  current_orientation_ = now;
  safe_area_mgr::instance().dispatch_refresh(now);
  game_event_mgr::instance().dispatch_tween_default_pos_refresh();
}

}  // namespace lib_safe_area
