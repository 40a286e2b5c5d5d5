/*
 * Sends the idle stay's occupy and claim requests and carries their answers into the session
 * state, the unit lists and the popups. The login section first fills the held stage and the time
 * away; an occupy changes the held stage only once its answer has come. A claim is sent after its
 * experience was already given locally, so a copy of that gain is kept until the answer either
 * confirms it or has it taken back.
 */
#include "world_map/offline_mode_connect_mgr.h"

#include <algorithm>
#include <any>
#include <array>
#include <string>

#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/number_text.h"
#include "goods/goods_connect_mgr.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/soldier_connect_mgr.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/util_network.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_exp_data.h"

namespace ns_offline_mode {
namespace {

using ns_network::game_request;
using ns_network::packet_enum;

// Expects a position inside the row; offline_mode_retrieve ensures that by checking the width
// first. Unreadable text gives -1, which reads as no held stage.
int32_t field(lib_network::packet_row in_row, size_t in_position) {
  return number_text::parse_integer<int32_t>(in_row[in_position]).value_or(-1);
}

// Asked both before sending and on the answer, because the answer brings its own stage index. The
// sign is tested first, so a negative index never reaches the map manager.
bool is_holdable(int32_t in_stage_index) {
  return in_stage_index >= 0 && map::map_mgr::instance().is_stage_clear_stay_lv(in_stage_index);
}

// The experience a claim gave that the server did not take, taken back from
// each hero and soldier (none of it below 0).
void take_back(const map::stage_exp_data& in_exp) {
  ns_unit::hero::hero_info_mgr_my& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  // Heroes are found by unit index, soldiers by inventory index, and an entry whose unit is not
  // found is skipped. A hero with 50 experience and a gain of 80 ends at 0, not -30.
  for (const ns_unit::unit_exp_data& gain : in_exp.hero_list())
    if (const auto hero = heroes.get_item(static_cast<ns_unit::hero::hero_enum::index>(gain.unit_index_)))
      hero->set_exp(std::max(hero->exp() - gain.exp_, 0));
  ns_unit::soldier::soldier_info_mgr_my& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  for (const ns_unit::unit_exp_data& gain : in_exp.soldier_list())
    if (const auto soldier = soldiers.get_item(gain.inventory_index_))
      soldier->set_exp(std::max(soldier->exp() - gain.exp_, 0));
}

}  // namespace

offline_mode_connect_mgr& offline_mode_connect_mgr::instance() {
  static offline_mode_connect_mgr mgr;
  return mgr;
}

bool offline_mode_connect_mgr::offline_mode_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = util_network::instance().retrive_packet(in_fields, ROW_WIDTH, io_index);
  if (!rows || rows->empty()) return false;
  for (const lib_network::packet_row& row : *rows) {
    // Of rows with 3, 2 and 2 fields the second is taken and the third is not read. When no row
    // fits, the session keeps its values and the result is still true.
    if (static_cast<int>(row.size()) != ROW_WIDTH) continue;
    game_info_mgr& info = game_info_mgr::instance();
    info.set_offline_mode_stage_index(field(row, 0));
    info.set_offline_mode_time(field(row, 1));
    break;
  }
  return true;
}

bool offline_mode_connect_mgr::offline_mode_set(int32_t in_stage_index, bool in_is_set_auto) {
  // The false matters to the keep-alive, which arms its timer again only after a request was sent.
  if (!is_holdable(in_stage_index)) return false;
  // The automatic occupation goes on behind play, without the indicator.
  return game_request()
      .add("stage_idx", in_stage_index)
      .add_db_idx()
      .send(packet_enum::OFFLINE_MODE_SET_REQ,
            [this, in_is_set_auto](const lib_network::packet* in_fields) {
              onOfflineModeSetAns(in_fields, in_is_set_auto);
            },
            false, !in_is_set_auto);
}

void offline_mode_connect_mgr::onOfflineModeSetAns(const lib_network::packet* in_fields, bool in_is_set_auto) {
  ns_network::session& session = ns_network::session::instance();
  // Hidden before the checks, so the early returns below cannot leave the indicator on screen.
  if (!in_is_set_auto) session.hide_loading();
  const int32_t result = game_request::result_of(in_fields);
  if (result != 1) {
    session.server_error("offline_mode_set_ans. " + std::to_string(result));
    return;
  }
  // The stage is the one the server names, not the one requested, hence the second check before
  // the session takes it over.
  const int32_t stage_index = game_request::int_at(in_fields, 2);
  if (!is_holdable(stage_index)) {
    session.server_error("offline_mode_set_ans. max_lv");
    return;
  }
  game_info_mgr::instance().set_offline_mode_stage_index(stage_index);
  if (!in_is_set_auto) ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("OCCUPY_SUCC"));
}

bool offline_mode_connect_mgr::reward_take(int32_t in_gold, const map::stage_exp_data* in_exp,
                                           int32_t in_offline_time) {
  // Without experience data both lists go out empty and the claim is for the gold alone.
  const std::string heroes = in_exp ? in_exp->str_hero_list() : std::string();
  const std::string soldiers = in_exp ? in_exp->str_soldier_list() : std::string();
  const bool sent =
      game_request()
          .add("goods_type", "0")
          .add("goods_index", "0")
          .add("goods_value", in_gold)
          .add_db_idx()
          .add("exp_hero_list", heroes)
          .add("exp_soldier_list", soldiers)
          .send(packet_enum::OFFLINE_MODE_REWARD_TAKE_REQ,
                ns_network::answer_rows::bind_answer(*this, &offline_mode_connect_mgr::onRewardTakeAns), true, true);
  if (!sent) {
    // The reserved fields are not written yet, so a claim refused while another is in flight
    // leaves that one's gold, time and experience intact. What is undone here is the caller's own
    // gain.
    if (in_exp) take_back(*in_exp);
    return false;
  }
  take_gold_reserved_ = in_gold;
  offline_time_reserved_ = in_offline_time;
  // Kept as a copy, since the caller's data need not live until the answer arrives.
  exp_reserved_ = in_exp ? *in_exp : map::stage_exp_data();
  return true;
}

void offline_mode_connect_mgr::onRewardTakeAns(const lib_network::packet* in_fields) {
  ns_network::session& session = ns_network::session::instance();
  session.hide_loading();
  game_info_mgr& info = game_info_mgr::instance();
  if (game_request::result_of(in_fields) != 1) {
    session.debug_log("offline_mode reward_take_ans", true);
    // Refused: what it gave is taken back, and the next visit of this login claims nothing again.
    take_back(exp_reserved_);
    // Cleared on refusal and success alike, so the same time away is not claimed twice.
    info.set_offline_mode_time(-1);
    reset_reserved();
    return;
  }
  info.set_offline_mode_time(-1);
  // The gold is not added locally: goods, heroes and soldiers are requested afresh. The two zeros
  // match the goods type and index sent with the claim.
  ns_goods::goods_connect_mgr::instance().goods_each_get(0, 0, false);
  ns_unit::hero::hero_connect_mgr::instance().hero_get();
  ns_unit::soldier::soldier_connect_mgr::instance().soldier_get();
  // The order is what offline_mode_result::set_info reads by position: stage, gold, seconds.
  const std::array<std::any, 3> params = {info.offline_mode_stage_index(), take_gold_reserved_,
                                          offline_time_reserved_};
  ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::OFFLINE_MODE_RESULT, params);
  // Has to follow the filling of the parameters; reset earlier, the popup would get -1 for gold
  // and time and refuse to show.
  reset_reserved();
}

void offline_mode_connect_mgr::reset_reserved() {
  // -1 marks that no claim is in flight. The experience goes too, so that a later refusal cannot
  // take it back again.
  take_gold_reserved_ = -1;
  offline_time_reserved_ = -1;
  exp_reserved_.reset();
}

}  // namespace ns_offline_mode
