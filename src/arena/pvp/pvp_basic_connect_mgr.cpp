/*
 * Builds the arena's request forms, sends them and binds the answers to the handlers of the one
 * manager object. Methods return false without sending when an argument is unusable or, for those
 * that check it, when the arena is not open; otherwise they return what the transport said. A true
 * result means only that the request went out. Between request and answer the object keeps two
 * end-of-list flags and the reward being claimed.
 */
#include "arena/pvp/pvp_basic_connect_mgr.h"

#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/pvp/pvp_mgr.h"
#include "arena/pvp/standard_data_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "ui/notice_mgr.h"
#include "ui/pic_enums.h"

namespace ns_pvp_basic {

namespace {

using ns_network::game_request;
using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;
using P = pvp_basic_connect_mgr;

// Asked afresh at each call, so an arena that closes between two requests stops the second.
bool is_open() { return pvp_basic_mgr::is_play_enable(false); }

}  // namespace

// Built on first use and kept until the program ends, so the handlers bound to it always have an
// object to run on.
pvp_basic_connect_mgr& pvp_basic_connect_mgr::instance() {
  static pvp_basic_connect_mgr mgr;
  return mgr;
}

// Lets both lists be paged again from the start and forgets a claimed reward whose answer is still
// due, so that answer would show no notice.
void pvp_basic_connect_mgr::reset() {
  is_ranking_get_end_ = is_hof_get_end_ = false;
  reward_take_data_.reset();
}

// The type decides what follows the answer: onEnableAns() goes on to find_enemy() only when
// BATTLE_START comes back.
bool pvp_basic_connect_mgr::enable_get(pvp_basic_enum::ENABLE_SEND_TYPE in_send_type) {
  if (!is_open()) return false;
  return game_request::without_uid()
      .add("type", static_cast<int64_t>(in_send_type))
      .send(packet_enum::PVP_BASIC_ENABLE_REQ, bind_answer(P::instance(), &P::onEnableAns), true);
}

bool pvp_basic_connect_mgr::find_enemy() {
  if (!is_open()) return false;
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("PVP_MATCHING"),
                                                ns_notice::notice_mgr::WHITE, false, MATCHING_NOTICE_SEC, true);
  // onFindEnemyAns() takes this cover down again, whatever the answer holds.
  ns_network::session::instance().show_loading();
  return game_request().send(packet_enum::PVP_BASIC_FIND_ENEMY_REQ, bind_answer(P::instance(), &P::onFindEnemyAns),
                             true);
}

bool pvp_basic_connect_mgr::pvp_start(const std::string& in_enemy_uid, bool in_is_direct) {
  if (!is_open()) return false;
  // A closed arena is refused quietly, but a missing opponent is reported as an in-game failure.
  if (in_enemy_uid.empty()) {
    ns_pvp::pvp_mgr::instance().set_fail_ingame("pvp_start", 0);
    return false;
  }
  // The price fields go out for a normal entry too; is_direct alone tells the two kinds apart.
  return game_request()
      .add("enemy_uid", in_enemy_uid)
      .add_flag("is_direct", in_is_direct)
      .add("goods_type", static_cast<int64_t>(ns_reward::reward_enum::GOODS))
      .add("goods_index", static_cast<int64_t>(pvp_basic_enum::DIRECT_ENTER_GOODS_TYPE))
      .add("goods_value", static_cast<int64_t>(pvp_basic_enum::DIRECT_ENTER_GOODS_VALUE))
      .add_db_idx()
      .send(packet_enum::PVP_BASIC_START_REQ, bind_answer(P::instance(), &P::onStartAns), true);
}

bool pvp_basic_connect_mgr::pvp_end(const std::string& in_enemy_uid, ns_pvp::pvp_enum::battle_result in_result) {
  // Returns before the result is reserved, so a refused call leaves the earlier reservation as it
  // was.
  if (!is_open() || in_enemy_uid.empty()) return false;
  ns_network::session& session = ns_network::session::instance();
  session.show_loading();
  // Stored first: an answer that never comes is reported again from the world map.
  game_info_mgr::instance().set_pvp_basic_result_reserved(in_result);
  const bool sent = game_request()
                        .add("enemy_uid", in_enemy_uid)
                        .add("result", static_cast<int64_t>(in_result))
                        .add_db_idx()
                        .send(packet_enum::PVP_BASIC_END_REQ, bind_answer(P::instance(), &P::onEndAns), true);
  // No answer will hide it when the transport refused.
  if (!sent) session.hide_loading();
  return sent;
}

// Has no open check, so the entry counter can be refreshed while the arena is closed.
bool pvp_basic_connect_mgr::cooltime_refresh() {
  return game_request().add_db_idx().send(packet_enum::PVP_BASIC_COOLTIME_REFRESH_REQ,
                                          bind_answer(P::instance(), &P::onCooltimeAns), false);
}

bool pvp_basic_connect_mgr::ranking_get(int32_t in_start_rank, bool in_is_reset) {
  // Cleared before the test below, so a reset gets past an end flag set earlier. A start rank of 0
  // is still refused, but the flag is cleared by then.
  if (in_is_reset) is_ranking_get_end_ = false;
  if (is_ranking_get_end_ || in_start_rank < 1) return false;
  return game_request::without_uid()
      .add("start_rank", in_start_rank)
      .add("count", PAGE_COUNT)
      .add("dungeon_idx", static_cast<int64_t>(ns_scene::scene_enum::PVP_BASIC))
      .send(packet_enum::PVP_BASIC_RANKING_GET_REQ, bind_answer(P::instance(), &P::onRankingAns), true);
}

bool pvp_basic_connect_mgr::my_record_get() {
  return game_request().send(packet_enum::PVP_BASIC_RECORD_GET_REQ, bind_answer(P::instance(), &P::onRecordAns), false);
}

bool pvp_basic_connect_mgr::battle_result_get() {
  if (!is_open()) return false;
  return game_request().send(packet_enum::PVP_BASIC_BATTLE_RESULT_GET_REQ,
                             bind_answer(P::instance(), &P::onBattleResultAns), true);
}

bool pvp_basic_connect_mgr::hall_of_fame_get(int32_t in_period, bool in_is_reset) {
  if (in_is_reset) is_hof_get_end_ = false;
  // Has its own flag, so reaching the end here does not stop the ranking. Periods count from 1.
  if (is_hof_get_end_ || in_period < 1) return false;
  return game_request::without_uid()
      .add("period", in_period)
      .add("count", PAGE_COUNT)
      .send(packet_enum::PVP_BASIC_HOF_GET_REQ, bind_answer(P::instance(), &P::onHallOfFameAns), true);
}

// Also called by onEnableAns() when it finds that the season has changed.
bool pvp_basic_connect_mgr::reward_get() {
  if (!is_open()) return false;
  return game_request().add_db_idx().send(packet_enum::PVP_BASIC_REWARD_GET_REQ,
                                          bind_answer(P::instance(), &P::onRewardGetAns), true);
}

bool pvp_basic_connect_mgr::reward_take(const ns_reward::reward_data* in_reward_data) {
  // The null test comes before the pointer is used, and an invalid reward is never claimed.
  if (!is_open() || !in_reward_data || !in_reward_data->is_valid()) return false;
  const bool sent =
      game_request()
          .add("reward_type", in_reward_data->type())
          .add("reward_index", in_reward_data->index())
          .add("reward_value", in_reward_data->value())
          .add_db_idx()
          .send(packet_enum::PVP_BASIC_REWARD_TAKE_REQ, bind_answer(P::instance(), &P::onRewardTakeAns), true);
  // Kept only once the request is out: a refused claim leaves the one held before in place.
  // onRewardTakeAns() needs it to name the reward in its notice.
  if (sent) reward_take_data_.emplace(in_reward_data);
  return sent;
}

bool pvp_basic_connect_mgr::party_state_set(bool in_is_show) {
  if (!is_open()) return false;
  // No handler is bound, so the caller learns whether the change was sent but not whether it was
  // accepted.
  return game_request().add_flag("state", in_is_show).send(packet_enum::PVP_BASIC_PARTY_STATE_SET_REQ, nullptr, false);
}

bool pvp_basic_connect_mgr::standard_get() {
  // False here can also mean that the standards are already held, so it is not always a failure.
  // They are asked for again only after standard_data_mgr has been emptied.
  if (standard_data_mgr::instance().is_exist()) return false;
  return game_request::without_uid().send(packet_enum::PVP_BASIC_STANDARD_GET_REQ,
                                          bind_answer(P::instance(), &P::onStandardAns), false);
}

}  // namespace ns_pvp_basic
