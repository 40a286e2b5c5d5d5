/*
 * Carries a mode from the camera trip through the ready pause into the battle. The trip's entry
 * takes down the loading cover and sets the first step of the sweep, the ready state counts its
 * pause only once admitted, and the battle state runs clock, end check and game update in that
 * order. The state objects outlive a battle, so each entry resets the time and flags it relies on.
 */
#pragma once
// The definitions of the templates of mode_states.h, for a mode's states
// file to instantiate for its scene.
#include <algorithm>

#include "battle/stage_battle/stage_battle_sides.h"
#include "battle/stage_battle/state_camera_trip_impl.h"
#include "battle_modes/pattern/mode_states.h"
#include "frame/battle_mgr.h"
#include "frame/game_enum.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/loading_mgr.h"
#include "network/session.h"

namespace ns_battle_mode {

template <class S>
void state_camera_trip<S>::enter(S* in_scene) {
  if (in_scene == nullptr || in_scene->controller_concrete() == nullptr) return;
  loading_mgr& loading = loading_mgr::instance();
  loading.hide_loading(true);
  loading.hide_transition_tween(ns_scene_game::camera_trip_detail::TRANSITION_FADE);
  loading.hide_indicator();
  base::time_ = 0.0f;
  // Without a scroll there is nothing to sweep: the trip completes at once and no key hint is
  // raised.
  if (!base::init_scroll(in_scene->scroll())) {
    base::set_step(base::COMPLETE, -1.0f);
    return;
  }
  base::set_step(base::READY_RIGHT, base::READY_RIGHT_TIME);
  if (can_skip()) game_event_mgr::instance().dispatch_press_key_text_visible(true);
}

template <class S>
float state_camera_trip<S>::find_bound_right() const {
  const ns_scroll::scroll* held = base::scroll_.get();
  return held != nullptr ? held->bound_right_origin() : -1.0f;
}

// Against no enemy team or a defending one the sweep goes to the scroll's limit. Otherwise, with
// units at 3 and 5, an edge of 1.4, a half width of 4 and a limit of 10, it stops at 5 + 1.4 - 4 =
// 2.4.
template <class S>
float state_camera_trip<S>::find_right_pos() const {
  const ns_scroll::scroll* held = base::scroll_.get();
  if (held == nullptr) return 0.0f;
  const float limit = held->move_right();
  const ns_team::team_abstract* enemy = battle_mgr::instance().enemy_team();
  if (enemy == nullptr || ns_scene_game::camera_trip_detail::defends(enemy)) return limit;
  bool found = false;
  float x = 0.0f;
  for (int32_t id : enemy->get_unit_index_list()) {
    const ns_unit::unit* each = enemy->get_unit(id);
    if (each == nullptr) continue;
    // The first unit's x is taken as it is, so units at -3 and -2 give -2 and not the initial 0.
    x = found ? std::max(x, each->x()) : each->x();
    found = true;
  }
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  return std::clamp(x + base::EDGE_SPACE - held->camera_width_half(), 0.0f, std::max(0.0f, limit));
}

template <class S>
void state_ready<S>::enter(S* in_scene) {
  admitted_ = false;
  if (in_scene == nullptr) return;
  time_ = 0.0f;
  ns_network::session::instance().check_exception();
  if (!this->admit(in_scene)) return;
  if (ns_team::team_base* mine = ns_scene_game::sides::team(ns_team::team_enum::MY_TEAM)) mine->make_cards();
  // A mode whose enemy side plays cards too makes them here.
  if constexpr (requires { in_scene->on_ready_cards(); }) in_scene->on_ready_cards();
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_skill_control_refresh();
  hub.dispatch_joker_control_refresh();
  hub.dispatch_game_state_set(game_enum::BATTLE);
  // A mode with a banner of its own for the start raises it here.
  if constexpr (requires { in_scene->on_ready_entered(); }) in_scene->on_ready_entered();
}

template <class S>
void state_ready<S>::execute(S* in_scene, float) {
  if (in_scene == nullptr || !admitted_) return;
  // Unscaled time, so the game's time scale does not stretch the pause: at 0.25 s a frame, a
  // READY_TIME of 0.7 ends on the third frame.
  time_ += ns_scene_game::sides::unscaled_time();
  if (time_ >= TOTAL_TIME) in_scene->change_state(S::state_numbers::BATTLE, S::state_numbers::READY);
}

template <class S>
void state_battle<S>::enter(S* in_scene) {
  if (in_scene == nullptr || in_scene->controller_concrete() == nullptr) return;
  game_info_mgr::instance().battle_start();
  using ns_team::team_enum;
  if (ns_team::util_team_base* mine = ns_scene_game::sides::util_team(team_enum::MY_TEAM)) mine->battle_start();
  if (ns_team::util_team_base* enemy = ns_scene_game::sides::util_team(team_enum::ENEMY_TEAM)) enemy->battle_start();
  if (util_battle_time_) util_battle_time_->reset(S::BATTLE_TIME);
  if (util_game_end_checker_) util_game_end_checker_->reset();
}

template <class S>
void state_battle<S>::execute(S* in_scene, float in_time_elapsed) {
  if (in_scene == nullptr) return;
  auto* owner = in_scene->controller_concrete();
  if (owner == nullptr) return;
  // The clock comes first: on the frame it runs out, the end check is not asked and the game is
  // not updated.
  if (util_battle_time_ && util_battle_time_->update(in_time_elapsed)) {
    in_scene->on_battle_time_out();
    return;
  }
  if (util_game_end_checker_ && util_game_end_checker_->update(in_time_elapsed, owner)) return;
  in_scene->update_game(in_time_elapsed, true);
}

template <class S>
void state_battle<S>::exit(S*) {
  // Counterpart of battle_start() in enter(); it needs no scene.
  game_info_mgr::instance().battle_end();
}

}  // namespace ns_battle_mode
