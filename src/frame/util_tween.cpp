/*
 * Starts engine shake tweens on game objects and keeps each object with its tween id, so that a
 * shake can later be stopped for one object or for all. One flag and one timer type serve all
 * shakes together: starting a shake sets the flag, and the timer's end or the stop without an
 * argument clears it.
 */
#include "frame/util_tween.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/tween.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/timer.h"

util_tween& util_tween::instance() {
  static util_tween tween;
  return tween;
}

int util_tween::shake(engine::game_object* in_game_obj, float in_amount, float in_time) {
  if (!in_game_obj || in_time <= 0.0f || in_amount <= 0.0f) return 0;
  if (battle_mgr::instance().is_sleep_mode() || !game_info_mgr::instance().use_effect()) return 0;
  engine::tween_params params;
  params.duration = in_time;
  params.loop = engine::tween_loop::none;
  const int id = engine::tween_shake(in_game_obj, {in_amount, in_amount, 0.0f}, params);
  if (id <= 0) return 0;
  // Dropping finished entries at each start keeps the list from growing with shakes that ran out
  // by themselves.
  forget_ended();
  shakes_.emplace_back(in_game_obj, id);
  is_shake_ing_ = true;
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return 0;
  return timer->start_using_sec(
      ns_timer::timer_enum::SHAKE_ING, in_time, false,
      [](const ns_timer::timer_obj_list&) { util_tween::instance().onShakeEnd(); }, nullptr, true);
}

// Leaves the flag and the timer alone, as both are shared with shakes on other objects.
int util_tween::stop_shake(engine::game_object* in_game_obj) {
  if (!in_game_obj) return 0;
  for (auto& [object, id] : shakes_)
    if (object && object.get() == in_game_obj) engine::stop_tween(id);
  forget_ended();
  return 1;
}

int util_tween::stop_shake() {
  if (!is_shake_ing_) return 0;
  is_shake_ing_ = false;
  // A timer left running could end during a later shake and clear its flag early.
  if (ns_timer::timer* timer = ns_timer::timer::instance()) timer->remove_items(ns_timer::timer_enum::SHAKE_ING);
  for (auto& [object, id] : shakes_)
    if (object) engine::stop_tween(id);
  shakes_.clear();
  return 1;
}

void util_tween::onShakeEnd() { is_shake_ing_ = false; }

void util_tween::forget_ended() {
  std::erase_if(shakes_, [](const auto& in_entry) {
    return !in_entry.first || engine::tween_count(in_entry.first.get()) == 0;
  });
}
