/*
 * Sends the tower's requests and keeps what must outlive one of them: the end-of-ranking flag and
 * a return that waits for its entry check. Each sender tests its preconditions first and returns
 * false without sending if they fail. Clear and return also raise the loading indicator, which
 * their answer handler takes down, or the sender itself if the send fails. A checked return passes
 * through do_return twice, with onEnableGetAns in between.
 */
#include "arena/tower/infinity_tower_connect_mgr.h"

#include <string>

#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "goods/text_fill.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "parties/party_enum.h"
#include "parties/party_info_mgr.h"
#include "ui/notice_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_infinity_tower {
namespace {

using ns_network::game_request;
using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;
using P = infinity_tower_connect_mgr;
using E = infinity_tower_enum;
constexpr int32_t TOWER = ns_scene::scene_enum::INFINITY_TOWER;

infinity_tower_mgr& tower() { return infinity_tower_mgr::instance(); }
infinity_tower_info_mgr& info() { return infinity_tower_info_mgr::instance(); }

// The heroes of the tower party's occupied slots, in slot order, -1 after
// the last: a party of seven may stand in any of the nine slots.
std::vector<int32_t> party_heroes() {
  const ns_party::party_info_mgr_my& parties = ns_party::party_info_mgr_my::instance();
  const int32_t set = parties.get_current_set_index(TOWER);
  std::vector<int32_t> out;
  for (int32_t slot = 0; slot < ns_party::party_enum::PARTY_SLOT_COUNT; ++slot) {
    const int32_t hero = parties.get_party_hero_index(TOWER, set, slot);
    // The cap keeps the list at seven at most, so the resize below only ever pads. Heroes 11, 4
    // and 9 in slots 0, 2 and 5 give 11, 4, 9 and four times -1.
    if (hero != -1 && static_cast<int>(out.size()) < P::RETURN_SLOT_COUNT) out.push_back(hero);
  }
  out.resize(P::RETURN_SLOT_COUNT, -1);
  return out;
}

// The star stones paid: -1, -1, 0 for a free return.
game_request& add_direct(game_request& io_request, bool in_is_direct, bool in_is_buff) {
  // Each flag counts as 0 or 1, so the two prices add up when both are chosen and the request
  // carries one sum in one kind of goods.
  const int64_t cost = E::RETURN_DIRECT_GOODS_VALUE * int64_t{in_is_direct} +
                       E::RETURN_BUFF_GOODS_VALUE * int64_t{in_is_buff};
  const bool paid = cost > 0;
  return io_request.add("direct_type", paid ? int64_t{ns_reward::reward_enum::GOODS} : -1)
      .add("direct_index", paid ? int64_t{E::RETURN_DIRECT_GOODS_TYPE} : -1)
      .add("direct_value", cost);
}

}  // namespace

infinity_tower_connect_mgr& infinity_tower_connect_mgr::instance() {
  static infinity_tower_connect_mgr mgr;
  return mgr;
}

void infinity_tower_connect_mgr::reset() {
  is_ranking_get_end_ = false;
  clear_return_reserved();
}

// The -1 values also act as a lock: do_return refuses anything below 1, so an entry answer for a
// return with nothing pending sends no request.
void infinity_tower_connect_mgr::clear_return_reserved() {
  return_new_stage_lv_reserved_ = return_reward_value_reserved_ = -1;
  return_direct_reserved_ = return_buff_reserved_ = false;
}

bool infinity_tower_connect_mgr::enable_get(E::ENABLE_SEND_TYPE in_send_type) {
  if (!tower().is_play_enable(false)) return false;
  return game_request::without_uid()
      .add("type", static_cast<int64_t>(in_send_type))
      .send(packet_enum::INFINITY_TOWER_ENABLE_REQ, bind_answer(P::instance(), &P::onEnableGetAns), true);
}

// Refused once the return of this run has been answered, when the tower can't be played, or while
// no floor is known.
bool infinity_tower_connect_mgr::set_clear() {
  const int32_t floor = info().current_lv();
  if (tower().did_return() || !tower().is_play_enable(false) || floor < 1) return false;
  // The experience is worked out from the enemy level of the floor just beaten, before that floor
  // moves on. Its lists are added to the request only if there is a result.
  const auto exp = map::map_mgr::instance().add_exp(infinity_tower_mgr::get_enemy_lv(floor), 1.0f, -1, 1);
  // The request names the floor to go to, not the one beaten: from floor 7 it reports 8, or 9 when
  // a double pass is set. The flag is taken down as it is used, so it counts for one clear only.
  int32_t reported = floor + 1;
  if (tower().is_stage_pass_2()) {
    tower().set_is_stage_pass_2(false);
    reported = floor + 2;
  }
  ns_network::session& session = ns_network::session::instance();
  session.show_loading();
  game_request request;
  request.add("lv", reported).add_db_idx();
  if (exp) request.add("exp_hero_list", exp->str_hero_list()).add("exp_soldier_list", exp->str_soldier_list());
  const bool sent =
      request.send(packet_enum::INFINITY_TOWER_CLEAR_REQ, bind_answer(P::instance(), &P::onClearAns), true);
  // No answer will come for a request that wasn't sent, so the indicator has to go down here.
  if (!sent) session.hide_loading();
  return sent;
}

// With the check, the four values are only stored and the entry check goes out; its answer calls
// this again with the check off, and that second pass sends the return. The preconditions are
// tested on both passes, since the state may have changed in between.
bool infinity_tower_connect_mgr::do_return(int32_t in_new_stage_lv, int32_t in_reward_value, bool in_is_direct,
                                           bool in_is_buff, bool in_need_check_enable) {
  const int32_t floor = info().current_lv();
  if (!tower().is_play_enable(false) || in_new_stage_lv < 1 || in_reward_value < 1 || floor < 1) return false;
  if (in_need_check_enable) {
    return_new_stage_lv_reserved_ = in_new_stage_lv;
    return_reward_value_reserved_ = in_reward_value;
    return_direct_reserved_ = in_is_direct;
    return_buff_reserved_ = in_is_buff;
    return enable_get(E::RETURN);
  }
  // The pending return is dropped before the send, so a second entry answer can't send it again.
  clear_return_reserved();
  ns_network::session& session = ns_network::session::instance();
  session.show_loading();
  // Equalling the record isn't a new best: with a best of 40, floor 40 gives false and 41 true.
  const bool is_best = floor > info().best_lv();
  game_request request;
  request.add("lv", floor)
      .add("new_lv", in_new_stage_lv)
      .add("goods_type", static_cast<int64_t>(E::REWARD_TYPE))
      .add("goods_index", E::REWARD_INDEX)
      .add("goods_value", in_reward_value);
  add_direct(request, in_is_direct, in_is_buff).add_flag("is_best", is_best);
  // The party is sent only with a new best. Otherwise the list is seven times -1, so the fields
  // slot1 to slot7 are always present and the loop's index stays in range.
  const std::vector<int32_t> heroes = is_best ? party_heroes() : std::vector<int32_t>(RETURN_SLOT_COUNT, -1);
  for (int slot = 0; slot < RETURN_SLOT_COUNT; ++slot)
    request.add("slot" + std::to_string(slot + 1), heroes[static_cast<size_t>(slot)]);
  const bool sent = request.add_db_idx().send(packet_enum::INFINITY_TOWER_RETURN_REQ,
                                              bind_answer(P::instance(), &P::onReturnAns), true);
  if (!sent) session.hide_loading();
  return sent;
}

bool infinity_tower_connect_mgr::info_get() {
  return game_request().add_db_idx().send(packet_enum::INFINITY_TOWER_GET_REQ,
                                          bind_answer(P::instance(), &P::onInfoGetAns), true);
}

bool infinity_tower_connect_mgr::ranking_get(int32_t in_start_rank, bool in_is_reset) {
  // The reset comes before the test, or a list that had reached its end could never be started
  // over. Ranks count from 1, so after a full page from 1 the next start is 21.
  if (in_is_reset) is_ranking_get_end_ = false;
  if (is_ranking_get_end_ || in_start_rank < 1) return false;
  return game_request::without_uid()
      .add("start_rank", in_start_rank)
      .add("count", PAGE_COUNT)
      .send(packet_enum::INFINITY_TOWER_RANKING_GET_REQ, bind_answer(P::instance(), &P::onRankingGetAns), true);
}

bool infinity_tower_connect_mgr::my_record_get() {
  return game_request().send(packet_enum::INFINITY_TOWER_RECORD_GET_REQ,
                             bind_answer(P::instance(), &P::onMyRecordGetAns), true);
}

// No handler is bound, so the answer changes nothing here; true only means that the request was
// handed over.
bool infinity_tower_connect_mgr::ranking_party_show_set(bool in_is_show) {
  return game_request()
      .add_flag("is_show", in_is_show)
      .send(packet_enum::INFINITY_TOWER_RANKING_PARTY_SHOW_SET_REQ, nullptr, true);
}

bool infinity_tower_connect_mgr::show_return_noti(int32_t in_floor) const {
  std::string text = lang_mgr::instance().get_text("RETURN_NOTI");
  ns_goods::fill_text(text, "{0}", std::to_string(in_floor));
  return ns_notice::notice_mgr::instance().show_notice(text);
}

}  // namespace ns_infinity_tower
