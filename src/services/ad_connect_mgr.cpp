/*
 * Sends the advertisement requests and spreads their answers over the managers that hold the
 * state. The login block fills the reward table; later answers update the watch count and the
 * countdowns, then tell listeners and restart the timers. A successful watch ends with a popup for
 * the reward just earned, looked up in that table, so the login block has to be read before it can
 * show.
 */
#include "services/ad_connect_mgr.h"

#include <memory>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "services/ad_cooltime_mgr.h"
#include "services/ad_info_mgr.h"
#include "services/ad_mgr.h"
#include "services/ad_reward_data_mgr.h"
#include "services/answer_rows.h"
#include "services/message_box_connect_mgr.h"
#include "shop/iap_info_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_ad {
namespace {

using ns_network::game_request;
using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;

constexpr int REWARD_WIDTH = 4;
constexpr const char* INFINITY_PRODUCT = "infinity";

// Shared by both answers, which carry the count in field 2 and the watch cooldown in field 3.
void apply_state(int32_t in_count, int32_t in_watch_sec) {
  ad_info_mgr::instance().set_watch_count(in_count);
  ad_cooltime_mgr::instance().set_remain_sec_watch(in_watch_sec);
}

}  // namespace

ad_connect_mgr& ad_connect_mgr::instance() {
  static ad_connect_mgr mgr;
  return mgr;
}

// Returns 1 once the block holds rows, even if some of them are skipped.
int ad_connect_mgr::reward_standard_retrieve(const lib_network::packet* in_fields, int& io_index) {
  const auto rows = ns_services::whole_rows(in_fields, REWARD_WIDTH, io_index);
  if (!rows || rows->empty()) return 0;
  const util_mgr& util = util_mgr::instance();
  for (const lib_network::packet_row& row : *rows) {
    const int32_t count = util.convert_to_int(row, 0, -1);
    const int32_t type = util.convert_to_int(row, 1, -1);
    // A count or type that cannot be read becomes -1 and drops only its own row.
    if (count <= 0 || type == -1) continue;
    ad_reward_data_mgr::instance().add_item(
        count, std::make_shared<ns_reward::reward_data>(type, util.convert_to_int(row, 2, -1),
                                                        util.convert_to_int(row, 3, -1)));
  }
  return 1;
}

bool ad_connect_mgr::refresh() {
  return game_request().add_db_idx().send(packet_enum::AD_REFRESH_REQ,
                                          bind_answer(*this, &ad_connect_mgr::onRefreshAns), true);
}

bool ad_connect_mgr::watch() {
  return game_request().add_db_idx().send(packet_enum::AD_WATCH_REQ, bind_answer(*this, &ad_connect_mgr::onAdWatchAns),
                                          true, true);
}

void ad_connect_mgr::onRefreshAns(const lib_network::packet* in_fields) {
  // A failed answer carries no state: the watches made and the countdowns stay as they were.
  if (game_request::result_of(in_fields) != 1) return;
  apply_state(game_request::int_at(in_fields, 2), game_request::int_at(in_fields, 3));
  // Only the refresh answer carries the reset countdown, in field 4; a watch answer leaves it
  // running as it was.
  ad_cooltime_mgr::instance().set_remain_sec_reset(game_request::int_at(in_fields, 4));
  // Listeners are told after the new values are stored, so they read the current count and
  // seconds.
  ad_mgr::instance().dispatch_refresh();
  ad_cooltime_mgr::instance().check_start_timer();
  // One purchase of this product is enough to have the message box count fetched again with each
  // successful refresh.
  if (ns_shop::iap::iap_info_mgr::instance().get_buy_count(INFINITY_PRODUCT) >= 1)
    ns_message_box::message_box_connect_mgr::instance().count_get();
}

void ad_connect_mgr::onAdWatchAns(const lib_network::packet* in_fields) {
  // Comes before the result is tested, so a failed watch does not leave the busy indicator on
  // screen.
  ns_network::session::instance().hide_loading();
  if (game_request::result_of(in_fields) != 1) {
    ns_notice::notice_mgr::instance().show_error_notice("ERROR_NONE");
    // The failed answer's state is not used; a refresh asks the server for the current one
    // instead.
    refresh();
    return;
  }
  const int32_t count = game_request::int_at(in_fields, 2);
  apply_state(count, game_request::int_at(in_fields, 3));
  ad_mgr::instance().dispatch_refresh();
  ad_cooltime_mgr::instance().check_start_timer();
  ns_message_box::message_box_connect_mgr::instance().count_get();
  // The count already includes this watch: a count of 3 shows the reward stored under watch number
  // 3.
  show_succ_popup(count);
}

// The reward's name is also required, so a popup without a reward text is not opened.
bool ad_connect_mgr::show_succ_popup(int32_t in_count) const {
  const ns_reward::reward_data_ptr reward = ad_reward_data_mgr::instance().get_item(in_count);
  if (!reward) return false;
  const std::string name = ns_reward::util_str().str_reward(reward.get(), true);
  if (name.empty()) return false;
  return ns_popup::popup_mgr::instance().show_common_popup(
      "", ns_goods::filled_text(lang_mgr::instance().get_text("REWARD_GACHA_DESC"), name));
}

}  // namespace ns_ad
