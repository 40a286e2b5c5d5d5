/*
 * Readies the fight on entry and then changes to BATTLE after 0.7 s. The pause adds up unscaled
 * frame time, so a doubled game speed does not shorten it.
 */
#include "battle/stage_battle/state_ready.h"

#include "battle/stage_battle/scene_game.h"
#include "battle/stage_battle/stage_battle_enums.h"
#include "battle/stage_battle/stage_battle_sides.h"
#include "engine/analytics.h"
#include "frame/game_event_mgr.h"
#include "network/session.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_game {

template <class S>
void state_ready<S>::enter(S* in_scene) {
  if (in_scene == nullptr) return;
  const int32_t stage_index = map::map_mgr::instance().last_played_stage_index();
  if (!map::stage_info_mgr::instance().get_item(stage_index, false)) return;
  time_ = 0.0f;
  ns_network::session::instance().check_exception();
  // The cards are made before the refresh events go out, so handlers of those events find them in
  // place.
  if (ns_team::team_base* mine = sides::team(ns_team::team_enum::MY_TEAM)) mine->make_cards();
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_skill_control_refresh();
  hub.dispatch_joker_control_refresh();
  hub.dispatch_game_state_set(game_enum::BATTLE);
  // Reports the capped level: progress stored one past the top level is reported as the top level.
  engine::analytics_service().level_start(stage_index, "lv", sides::stage_lv_capped(stage_index, false));
}

template <class S>
void state_ready<S>::execute(S* in_scene, float) {
  if (in_scene == nullptr) return;
  time_ += sides::unscaled_time();
  if (time_ >= TOTAL_TIME) in_scene->change_state(enums::BATTLE, enums::READY);
}

template class state_ready<scene_game>;

}  // namespace ns_scene_game
