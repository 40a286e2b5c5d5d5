#include "world_map/offline_mode_connect_mgr.h"

#include <any>
#include <array>
#include <string>

#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/number_text.h"
#include "goods/goods_connect_mgr.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/soldier_connect_mgr.h"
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

int32_t field(lib_network::packet_row in_row, size_t in_position) {
  return number_text::parse_integer<int32_t>(in_row[in_position]).value_or(-1);
}

bool is_holdable(int32_t in_stage_index) {
  return in_stage_index >= 0 && map::map_mgr::instance().is_stage_clear_stay_lv(in_stage_index);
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
    if (static_cast<int>(row.size()) != ROW_WIDTH) continue;
    game_info_mgr& info = game_info_mgr::instance();
    info.set_offline_mode_stage_index(field(row, 0));
    info.set_offline_mode_time(field(row, 1));
    break;
  }
  return true;
}

bool offline_mode_connect_mgr::offline_mode_set(int32_t in_stage_index, bool in_is_set_auto) {
  if (!is_holdable(in_stage_index)) return false;
  is_set_auto_ = in_is_set_auto;
  // The automatic occupation goes on behind play, without the indicator.
  return game_request()
      .add("stage_idx", in_stage_index)
      .add_db_idx()
      .send(packet_enum::OFFLINE_MODE_SET_REQ,
            ns_network::answer_rows::bind_answer(*this, &offline_mode_connect_mgr::onOfflineModeSetAns), false,
            !in_is_set_auto);
}

void offline_mode_connect_mgr::onOfflineModeSetAns(const lib_network::packet* in_fields) {
  ns_network::session& session = ns_network::session::instance();
  if (!is_set_auto_) session.hide_loading();
  const int32_t result = game_request::result_of(in_fields);
  if (result != 1) {
    session.server_error("offline_mode_set_ans. " + std::to_string(result));
    return;
  }
  const int32_t stage_index = game_request::int_at(in_fields, 2);
  if (!is_holdable(stage_index)) {
    session.server_error("offline_mode_set_ans. max_lv");
    return;
  }
  game_info_mgr::instance().set_offline_mode_stage_index(stage_index);
  if (!is_set_auto_) ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("OCCUPY_SUCC"));
}

bool offline_mode_connect_mgr::reward_take(int32_t in_gold, const map::stage_exp_data* in_exp,
                                           int32_t in_offline_time) {
  const std::string heroes = in_exp ? in_exp->str_hero_list() : std::string();
  const std::string soldiers = in_exp ? in_exp->str_soldier_list() : std::string();
  take_gold_reserved_ = in_gold;
  offline_time_reserved_ = in_offline_time;
  return game_request()
      .add("goods_type", "0")
      .add("goods_index", "0")
      .add("goods_value", in_gold)
      .add_db_idx()
      .add("exp_hero_list", heroes)
      .add("exp_soldier_list", soldiers)
      .send(packet_enum::OFFLINE_MODE_REWARD_TAKE_REQ,
            ns_network::answer_rows::bind_answer(*this, &offline_mode_connect_mgr::onRewardTakeAns), true, true);
}

void offline_mode_connect_mgr::onRewardTakeAns(const lib_network::packet* in_fields) {
  ns_network::session& session = ns_network::session::instance();
  session.hide_loading();
  if (game_request::result_of(in_fields) != 1) {
    session.debug_log("offline_mode reward_take_ans", true);
    return;
  }
  game_info_mgr& info = game_info_mgr::instance();
  info.set_offline_mode_time(-1);
  ns_goods::goods_connect_mgr::instance().goods_each_get(0, 0, false);
  ns_unit::hero::hero_connect_mgr::instance().hero_get();
  ns_unit::soldier::soldier_connect_mgr::instance().soldier_get();
  const std::array<std::any, 3> params = {info.offline_mode_stage_index(), take_gold_reserved_,
                                          offline_time_reserved_};
  ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::OFFLINE_MODE_RESULT, params);
  reset_reserved();
}

void offline_mode_connect_mgr::reset_reserved() {
  take_gold_reserved_ = -1;
  offline_time_reserved_ = -1;
}

}  // namespace ns_offline_mode
