/*
 * Runs the opening sweep as a small timed step machine. Entry takes the scene's scroll, disables
 * it and sets its right bound; each frame then adds unscaled time, and update_step starts the next
 * step once the target time of the current one is reached. The sweep ends in COMPLETE, which
 * execute turns into a single game start event, so an entry without a sweep simply begins there.
 * The scroll is held from init_scroll until reset_scroll, which hands it back enabled.
 */
#pragma once
// The definitions of the templates of state_camera_trip.h, for the files that instantiate
// them for a scene.
#include "battle/stage_battle/state_camera_trip.h"

#include <algorithm>

#include "battle/stage_battle/stage_battle_sides.h"
#include "engine/tween.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/loading_mgr.h"

namespace ns_scene_game {

namespace camera_trip_detail {

inline constexpr float TRANSITION_FADE = 0.5f;

inline bool defends(const ns_team::team_abstract* in_side) {
  return in_side != nullptr && in_side->battle_type() == static_cast<int>(ns_team::team_enum::battle_type::DEFENSE);
}

}  // namespace camera_trip_detail

template <class S>
void state_camera_trip<S>::enter(S* in_scene) {
  if (in_scene == nullptr) return;
  loading_mgr& loading = loading_mgr::instance();
  loading.hide_loading(true);
  loading.hide_transition_tween(camera_trip_detail::TRANSITION_FADE);
  loading.hide_indicator();
  time_ = 0.0f;
  // With no scroll there is nothing to move: the step begins at COMPLETE and the next execute
  // raises the game start.
  if (!init_scroll(in_scene->scroll())) {
    set_step(COMPLETE, -1.0f);
    return;
  }
  const battle_mgr& battle = battle_mgr::instance();
  if (battle.is_sleep_mode() || battle.is_auto_enabled()) {
    set_step(COMPLETE, -1.0f);
    // The START text otherwise goes out as the first move begins; no move comes here, so entry
    // shows it.
    game_event_mgr::instance().dispatch_text_show(game_enum::START);
    return;
  }
  set_step(READY_RIGHT, READY_RIGHT_TIME);
  game_event_mgr::instance().dispatch_press_key_text_visible(true);
}

template <class S>
void state_camera_trip<S>::execute(S* in_scene, float) {
  if (in_scene == nullptr) return;
  time_ += sides::unscaled_time();
  update_step();
  if (current_step_ != COMPLETE) return;
  // The step moves on before the event goes out, so neither a handler that calls back in nor a
  // later frame raises the start twice.
  current_step_ = COMPLETE_DISPATCH;
  game_event_mgr::instance().dispatch_game_start();
}

template <class S>
void state_camera_trip<S>::exit(S*) {
  // Covers leaving in the middle of a pan; after set_complete the scroll is already given back and
  // this does nothing.
  reset_scroll();
  game_event_mgr::instance().dispatch_press_key_text_visible(false);
}

template <class S>
void state_camera_trip<S>::set_step(step in_step, float in_target_time) {
  current_step_ = in_step;
  target_time_ = in_target_time;
}

template <class S>
void state_camera_trip<S>::update_step() {
  // A negative target marks a step that never falls due, such as COMPLETE.
  if (target_time_ < 0.0f || time_ < target_time_) return;
  // The clock restarts from zero, so what a long frame overshoots is dropped, not carried into the
  // next step.
  time_ = 0.0f;
  switch (current_step_) {
    case READY_RIGHT:
      game_event_mgr::instance().dispatch_text_show(game_enum::START);
      move_right();
      break;
    case MOVE_RIGHT: set_step(READY_LEFT, READY_LEFT_TIME); break;
    case READY_LEFT: move_left(); break;
    case MOVE_LEFT: set_complete(); break;
    case COMPLETE_READY: set_step(COMPLETE, -1.0f); break;
    default: break;
  }
}

template <class S>
bool state_camera_trip<S>::set_complete() {
  // A second skip would restart the 0.01 s, and one after the dispatch would lead to another game
  // start.
  if (current_step_ == COMPLETE_READY || current_step_ == COMPLETE || current_step_ == COMPLETE_DISPATCH) return false;
  // A skip mid-step counts its 0.01 s from now.
  time_ = 0.0f;
  set_step(COMPLETE_READY, COMPLETE_TIME);
  reset_scroll();
  return true;
}

template <class S>
bool state_camera_trip<S>::init_scroll(ns_scroll::scroll* in_scroll) {
  // Stored before the bound is looked up, because find_bound_right reads scroll_.
  scroll_ = in_scroll;
  if (in_scroll == nullptr) return false;
  in_scroll->set_enabled(false);
  const float bound = find_bound_right();
  // Both -1 (no defended crystal) and a bound clamped to 0 fall back to the scroll's own bound.
  if (bound > 0.0f) in_scroll->set_bound_right(bound);
  else in_scroll->reset_bound_right();
  in_scroll->reset_camera_pos();
  return true;
}

template <class S>
bool state_camera_trip<S>::reset_scroll() {
  ns_scroll::scroll* held = scroll_.get();
  if (held == nullptr) return false;
  // The pan stops first, or it would go on moving the camera after the reset. scroll_ is cleared
  // last because camera_object reads it.
  engine::stop_tweens(camera_object());
  held->reset_camera_pos();
  held->set_enabled(true);
  scroll_ = nullptr;
  return true;
}

template <class S>
float state_camera_trip<S>::find_bound_right() const {
  const ns_scroll::scroll* held = scroll_.get();
  const ns_team::util_team_abstract* util = battle_mgr::instance().get_util_team(ns_team::team_enum::ENEMY_TEAM);
  if (held == nullptr || !camera_trip_detail::defends(battle_mgr::instance().enemy_team()) || util == nullptr) return -1.0f;
  // A crystal at 10 gives 11.4, cut to 11 if the scroll's original bound is 11. The inner max
  // keeps the upper limit from falling below 0, where std::clamp is undefined.
  return std::clamp(util->crystal_x() + EDGE_SPACE, 0.0f, std::max(0.0f, held->bound_right_origin()));
}

// Finds the camera position that puts the view's right edge 1.4 beyond the rightmost enemy, within
// 0 and the scroll's right limit. With the rightmost enemy at 12 and a half width of 5 the result
// is 12 + 1.4 - 5 = 8.4. A defending enemy, or one without units, gives the limit itself.
template <class S>
float state_camera_trip<S>::find_right_pos() const {
  const ns_scroll::scroll* held = scroll_.get();
  if (held == nullptr) return 0.0f;
  const ns_team::team_abstract* enemy = battle_mgr::instance().enemy_team();
  if (enemy == nullptr || camera_trip_detail::defends(enemy)) return held->move_right();
  const std::vector<int32_t>& ids = enemy->get_unit_index_list();
  if (ids.empty()) return held->move_right();
  bool found = false;
  float x = 0.0f;
  for (int32_t id : ids) {
    const ns_unit::unit* each = enemy->get_unit(id);
    if (each == nullptr) continue;
    // The first unit found sets x outright, so enemies that all stand left of 0 are not hidden by
    // the starting 0.
    x = found ? std::max(x, each->x()) : each->x();
    found = true;
  }
  return std::clamp(x + EDGE_SPACE - held->camera_width_half(), 0.0f, std::max(0.0f, held->move_right()));
}

template <class S>
engine::game_object* state_camera_trip<S>::camera_object() const {
  const ns_scroll::scroll* held = scroll_.get();
  return held != nullptr ? held->camera_object() : nullptr;
}

template <class S>
bool state_camera_trip<S>::move_right() {
  engine::game_object* camera = camera_object();
  if (camera == nullptr) return false;
  const ns_scroll::scroll* held = scroll_.get();
  const float target = find_right_pos();
  const float span = held->move_right_origin() - held->move_left();
  const float ratio = span > 0.0f ? std::clamp((target - held->move_left()) / span, 0.0f, 1.0f) : 0.0f;
  // The pan takes 1 s to 3 s by the share of the original span it covers: a target halfway along
  // gives 1 + 2 * 0.5 = 2 s. The step gets the same duration, so both end together.
  const float duration = 1.0f + (MOVE_RIGHT_TIME - 1.0f) * ratio;
  held->pan_camera(target, duration);
  set_step(MOVE_RIGHT, duration);
  return true;
}

template <class S>
bool state_camera_trip<S>::move_left() {
  const ns_scroll::scroll* held = scroll_.get();
  // The step changes only when the pan has started.
  if (held == nullptr || !held->pan_camera(held->move_left(), MOVE_LEFT_TIME)) return false;
  set_step(MOVE_LEFT, MOVE_LEFT_TIME);
  return true;
}


}  // namespace ns_scene_game
