#pragma once
// The definitions of the templates of state_make.h, for the files that instantiate
// them for a scene.
#include "battle/stage_battle/state_make.h"

#include <string>

#include "battle/stage_battle/stage_battle_enums.h"
#include "battle/stage_battle/stage_battle_sides.h"
#include "engine/diagnostics.h"
#include "frame/game_mgr.h"

namespace ns_scene_game {

template <class S>
void state_make_team<S>::enter(S* in_scene) {
  if (in_scene == nullptr) return;
  ns_team::team_base* side = sides::team(team_);
  if (side == nullptr || side->make_reserved_items()) return;
  engine::report("ns_scene_game.state_make_team",
                 "side " + std::to_string(team_) + ": nothing to build, back to the world map");
  if (auto* owner = in_scene->controller_concrete()) owner->go_world_map();
}

template <class S>
void state_make_team<S>::execute(S* in_scene, float) {
  if (in_scene == nullptr) return;
  ns_team::team_base* side = sides::team(team_);
  // The engine's scaled frame time, the same for every unit of the frame.
  if (side != nullptr && sides::make_items_budget(*side, game_mgr::instance().time_elapsed())) return;
  in_scene->change_state(next_type_, type_);
}

template <class S>
state_make_enemy_team<S>::state_make_enemy_team()
    : state_make_team<S>(ns_team::team_enum::ENEMY_TEAM, S::state_numbers::MAKE_ENEMY_TEAM, S::state_numbers::MAKE_MY_TEAM) {}

template <class S>
state_make_my_team<S>::state_make_my_team()
    : state_make_team<S>(ns_team::team_enum::MY_TEAM, S::state_numbers::MAKE_MY_TEAM, S::state_numbers::MAKE_ETC) {}

namespace make_detail {

// The side's units back to their start, then (my side only) its card monsters.
inline void reset_side(ns_team::team_enum::team_type in_team, bool in_make_card_monsters) {
  if (ns_team::util_team_base* util = sides::util_team(in_team)) util->reset_units();
  if (!in_make_card_monsters) return;
  if (ns_team::team_base* side = sides::team(in_team)) side->make_monster_using_card();
}

// The enemy side makes card monsters only in the scenes that say so (the
// guild battle, where both sides bring their cards).
template <class S>
constexpr bool enemy_card_monsters() {
  if constexpr (requires { S::ENEMY_CARD_MONSTERS; }) return S::ENEMY_CARD_MONSTERS;
  else return false;
}

}  // namespace make_detail

template <class S>
void state_make_etc<S>::enter(S* in_scene) {
  if (in_scene == nullptr) return;
  if (auto* owner = in_scene->controller_concrete()) {
    owner->refresh_global_buff();
    owner->refresh_game_data_after_global_buff_setting();
  }
  make_detail::reset_side(ns_team::team_enum::MY_TEAM, true);
  make_detail::reset_side(ns_team::team_enum::ENEMY_TEAM, make_detail::enemy_card_monsters<S>());
  const float wait = in_scene->wait_delay();
  if (wait > 0.0f) {
    in_scene->set_bridge_state(S::state_numbers::CAMERA_TRIP, wait, true);
    return;
  }
  in_scene->change_state(S::state_numbers::CAMERA_TRIP, S::state_numbers::MAKE_ETC);
}


}  // namespace ns_scene_game
