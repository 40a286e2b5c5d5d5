/*
 * Closes a stage battle. CLEAR and FAIL look up the progress record of the last played stage, take
 * the gold and exp of the fight and send them to the server; a check that fails on the way raises
 * a server error instead. REWARD_CARD and the result states then open their popups. The stage
 * index is read from the map manager on each entry, not handed from state to state.
 */
#include "battle/stage_battle/state_end.h"

#include <any>
#include <string>

#include "battle/stage_battle/game_data.h"
#include "battle/stage_battle/scene_game.h"
#include "battle/stage_battle/stage_battle_enums.h"
#include "battle/stage_battle/stage_battle_sides.h"
#include "engine/time.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/shared_enums.h"
#include "goods/reward_mgr.h"
#include "network/http_connect.h"
#include "network/session.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_connect_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_game {

namespace {

// The exp of one battle goes to the current battle scene's party.
constexpr int32_t CURRENT_SCENE = -1;

void server_error(const std::string& in_reason) { ns_network::session::instance().server_error(in_reason); }

// Without game data the gold is -1, and that value goes into the report as it is.
int32_t take_gold(ns_scene_ingame::game_data_abstract* in_data, bool in_is_clear) {
  if (in_data == nullptr) return -1;
  return in_is_clear ? in_data->take_gold() : in_data->take_gold_when_fail();
}

// Every unit stands, and the result text shows.
void show_end(game_enum::text_type in_text) {
  battle_mgr::instance().reset_units_state();
  game_event_mgr::instance().dispatch_text_show(in_text);
}

}  // namespace

template <class S>
void state_clear<S>::enter(S* in_scene) {
  if (in_scene == nullptr) return;
  // The wait is reset ahead of the checks, since execute also counts from here after an entry that
  // returned early.
  entered_at_ = engine::wall_time_since_startup();
  time_ = 0.0f;
  did_error_ = false;
  const lib_network::http_connect* transport = ns_network::session::instance().transport();
  if (transport != nullptr && transport->is_error()) {
    server_error("stage_clear. error");
    return;
  }
  const int32_t stage_index = map::map_mgr::instance().last_played_stage_index();
  map::stage_info_mgr& progress = map::stage_info_mgr::instance();
  // Read before set_clear, so the exp belongs to the level just fought whatever the clear does to
  // the record. The cap keeps a stored level past the top at the top one.
  const int32_t lv = sides::stage_lv_capped(stage_index, false);
  const map::stage_info_ptr record = progress.get_item(stage_index, true);
  if (!record) {
    server_error("stage_clear. stage_info : " + std::to_string(stage_index));
    return;
  }
  // A refused clear returns before any gold or exp is taken.
  if (!progress.set_clear(stage_index)) {
    server_error("stage_clear. set_clear : " + std::to_string(stage_index));
    return;
  }
  ns_network::session::instance().check_exception();
  const int32_t gold = take_gold(in_scene->game_data(), true);
  const auto exp = map::map_mgr::instance().add_exp(stage_index, lv, 1.0f, CURRENT_SCENE, 1);
  // A clear held for a batch answers inside this call: the brain is then in REWARD_CARD already.
  const int sent =
      map::stage_connect_mgr::instance().stage_clear(record.get(), gold, exp.get(), record->clear_time(), true, 1);
  if (sent != 1) server_error("stage_clear. send_client : " + std::to_string(sent));
  show_end(game_enum::CLEAR);
}

template <class S>
void state_clear<S>::execute(S* in_scene, float) {
  if (in_scene == nullptr || did_error_) return;
  // The difference is taken in double and only then narrowed, so a long uptime costs the wait no
  // precision.
  time_ = static_cast<float>(engine::wall_time_since_startup() - entered_at_);
  if (time_ < MAX_TIME) return;
  // Set so that later frames return early: the error is raised once, and the state itself stays in
  // CLEAR.
  did_error_ = true;
  server_error("stage_clear. wait");
}

// Reports the loss. Unlike CLEAR it has no time limit: execute is empty, so the state stays until
// something outside changes it.
template <class S>
void state_fail<S>::enter(S* in_scene) {
  if (in_scene == nullptr) return;
  const int32_t stage_index = map::map_mgr::instance().last_played_stage_index();
  const map::stage_info_ptr record = map::stage_info_mgr::instance().get_item(stage_index, true);
  if (!record) {
    server_error("stage_fail. stage_info : " + std::to_string(stage_index));
    return;
  }
  ns_network::session::instance().check_exception();
  const int32_t gold = take_gold(in_scene->game_data(), false);
  // After the top level the stored level is one above it, and so is the exp.
  const auto exp =
      map::map_mgr::instance().add_exp(stage_index, record->lv(), map::map_enum::FAIL_EXP_RATIO, CURRENT_SCENE, 1);
  // The lost battle still earns a share of the exp, by FAIL_EXP_RATIO. If the send is refused, the
  // units are not reset and no FAIL text shows.
  if (!map::stage_connect_mgr::instance().stage_fail(record.get(), gold, exp.get())) {
    server_error("stage_fail. send : " + std::to_string(stage_index));
    return;
  }
  show_end(game_enum::FAIL);
}

// A card popup that opens leaves the state waiting; its hidden event brings CLEAR_RESULT.
template <class S>
void state_reward_card<S>::enter(S* in_scene) {
  if (in_scene == nullptr) return;
  const int32_t stage_index = map::map_mgr::instance().last_played_stage_index();
  // No hidden event follows a popup that never opened: waiting for it would hold the battle here for good.
  if (!ns_reward::reward_mgr::instance().show_gacha(stage_index))
    in_scene->change_state(enums::CLEAR_RESULT, enums::REWARD_CARD);
}

template <class S, ns_popup::popup_enum::index POPUP>
void state_result<S, POPUP>::enter(S* in_scene) {
  if (in_scene == nullptr) return;
  const ns_scene_ingame::game_data_abstract* data = in_scene->game_data();
  if (data == nullptr) return;
  // std::any gives a value back only under its exact type, so a change to either type or to their
  // order has to reach the popups too.
  const std::any params[] = {map::map_mgr::instance().last_played_stage_index(), data->take_reward_items()};
  ns_popup::popup_mgr::instance().show_using_params(POPUP, params);
}

template class state_clear<scene_game>;
template class state_fail<scene_game>;
template class state_reward_card<scene_game>;
// The two result states add no members of their own, so it is their bases that are instantiated.
template class state_result<scene_game, ns_popup::popup_enum::index::GAME_RESULT_CLEAR>;
template class state_result<scene_game, ns_popup::popup_enum::index::GAME_RESULT_FAIL>;

}  // namespace ns_scene_game
