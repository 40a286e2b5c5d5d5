/*
 * Drives the guild battles' camera trip and their entry into READY. The trip adds up unscaled
 * time, leaves the ordinary steps to the base, and itself turns the end of the move back into a
 * single game start dispatch. READY asks for admission first, and only an admitted battle gets its
 * cards, control refreshes and BATTLE state. The versus parts are chosen at compile time.
 */
#pragma once
// The definitions of the templates of guild_mode_states.h, for a guild
// battle's states file to instantiate for its scene.
#include "battle/stage_battle/stage_battle_sides.h"
#include "battle_modes/guild_battle/guild_mode_states.h"
#include "battle_modes/pattern/mode_states_impl.h"
#include "frame/game_enum.h"
#include "frame/game_event_mgr.h"

namespace ns_scene_guild_battle {

template <class S>
void state_camera_trip<S>::execute(S* in_scene, float) {
  if (in_scene == nullptr) return;
  base::time_ += ns_scene_game::sides::unscaled_time();
  const bool due = base::target_time_ >= 0.0f && base::time_ >= base::target_time_;
  if (due && base::current_step_ == base::MOVE_LEFT) {
    base::time_ = 0.0f;
    // A negative target is never due, so no later wait can end on it.
    base::set_step(base::COMPLETE, -1.0f);
  } else {
    base::update_step();
  }
  if (base::current_step_ != base::COMPLETE) return;
  // The step moves on before the dispatch, so a further call returns above and the start goes out
  // once.
  base::current_step_ = base::COMPLETE_DISPATCH;
  game_event_mgr::instance().dispatch_game_start();
}

template <class S>
void state_ready<S>::enter(S* in_scene) {
  // Cleared before the early returns, so an admission from an earlier battle does not carry over.
  this->admitted_ = false;
  if (in_scene == nullptr || in_scene->controller_concrete() == nullptr) return;
  this->time_ = 0.0f;
  // A refusal leaves here, before cards are made or an event is sent.
  if (!this->admit(in_scene)) return;
  using ns_team::team_enum;
  if (ns_team::team_base* mine = ns_scene_game::sides::team(team_enum::MY_TEAM)) mine->make_cards();
  if constexpr (S::IS_VERSUS)
    if (ns_team::team_base* enemy = ns_scene_game::sides::team(team_enum::ENEMY_TEAM)) enemy->make_cards();
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_skill_control_refresh();
  hub.dispatch_joker_control_refresh();
  hub.dispatch_game_state_set(game_enum::BATTLE);
  if constexpr (S::IS_VERSUS) hub.dispatch_text_show(game_enum::VS_START);
}

}  // namespace ns_scene_guild_battle
