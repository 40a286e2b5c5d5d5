/*
 * Sends the daily missions' requests and feeds the answers into the daily store, the refresh event
 * and the reset countdown. The login block and the get answer share one row reader; the get answer
 * replaces the store, the login block adds to it. A confirmed take shows the reward from the local
 * table. The refresh request differs from the others: its answer carries the remaining wait, which
 * is used whether or not the refresh was granted.
 */
#include "services/mission_daily_connect_mgr.h"

#include <string>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "services/answer_rows.h"
#include "services/mission_daily_info_mgr.h"
#include "services/mission_daily_mgr.h"
#include "services/mission_daily_reset_time_mgr.h"
#include "services/mission_enum.h"
#include "services/mission_feedback.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_mission::daily {
namespace {

using ns_network::game_request;
using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;

constexpr int ROW_WIDTH = 3;
constexpr int ROWS_AFTER = 1;

ns_network::session& session() { return ns_network::session::instance(); }
mission_daily_info_mgr& store() { return mission_daily_info_mgr::instance(); }

// The rows (index, progress, taken) into the store; false when the list is not whole.
bool read_rows(const lib_network::packet* in_fields, int& io_index, bool in_is_reload) {
  // Nothing is stored until the whole list has passed, and the reset below comes after this check,
  // so a cut list cannot empty the store.
  const auto rows = ns_services::whole_rows(in_fields, ROW_WIDTH, io_index);
  if (!rows) return false;
  if (in_is_reload) store().reset();
  const util_mgr& util = util_mgr::instance();
  for (const lib_network::packet_row& row : *rows) {
    // An index that cannot be read becomes -1; rows whose index equals NONE are skipped and the
    // others still load.
    const int32_t index = util.convert_to_int(row, 0, -1);
    if (index != mission_daily_enum::NONE)
      store().load_from_server(index, util.convert_to_int(row, 1, -1), util.convert_to_bool(row, 2));
  }
  return true;
}

}  // namespace

mission_daily_connect_mgr& mission_daily_connect_mgr::instance() {
  static mission_daily_connect_mgr mgr;
  return mgr;
}

int mission_daily_connect_mgr::mission_daily_retrieve(const lib_network::packet* in_fields, int& io_index) {
  return read_rows(in_fields, io_index, false) ? 1 : 0;
}

bool mission_daily_connect_mgr::mission_daily_get() {
  // The store is already empty while the request is under way, and stays so if the send is refused
  // or the answer fails. The answer empties it again before loading, which drops progress recorded
  // in between. No refresh event is dispatched from here; that follows with the answer.
  store().reset();
  return game_request().add_db_idx().send(packet_enum::MISSION_DAILY_GET_REQ,
                                          bind_answer(*this, &mission_daily_connect_mgr::onMissionDailyGetAns), true);
}

bool mission_daily_connect_mgr::mission_daily_update(int32_t in_index, int32_t in_value) {
  // An update must name a mission and add at least 1; otherwise no request goes out.
  if (in_index == mission_daily_enum::NONE || in_value < 1) return false;
  return game_request()
      .add("idx", in_index)
      .add("value", in_value)
      .add_db_idx()
      .send(packet_enum::MISSION_DAILY_UPDATE_REQ,
            bind_answer(*this, &mission_daily_connect_mgr::onMissionDailyUpdateAns), false);
}

bool mission_daily_connect_mgr::mission_daily_take(int32_t in_index) {
  // Looks at the mission table, not at the stored progress: false here means the table has no such
  // mission or no reward for it. Target and reward are sent along as the table states them.
  const auto data = mission_daily_mgr::instance().get_data(in_index);
  if (!data || !data->reward_data()) return false;
  const ns_reward::reward_data& reward = *data->reward_data();
  return game_request()
      .add("idx", in_index)
      .add("complete_value", data->complete_value())
      .add("reward_type", reward.type())
      .add("reward_index", reward.index())
      .add("reward_value", reward.value())
      .add_db_idx()
      .send(packet_enum::MISSION_DAILY_TAKE_REQ, bind_answer(*this, &mission_daily_connect_mgr::onMissionDailyTakeAns),
            false, true);
}

bool mission_daily_connect_mgr::refresh() {
  return game_request().add_db_idx().send(packet_enum::MISSION_DAILY_REFRESH_REQ,
                                          bind_answer(*this, &mission_daily_connect_mgr::onRefreshAns), true);
}

void mission_daily_connect_mgr::onMissionDailyGetAns(const lib_network::packet* in_fields) {
  if (game_request::result_of(in_fields) != 1) {
    session().server_error("mission_daily_get");
    return;
  }
  int index = ROWS_AFTER;
  // The event waits for a whole list, so listeners do not redraw from a half-read answer.
  if (read_rows(in_fields, index, true)) mission_daily_mgr::instance().dispatch_refresh(-1);
}

void mission_daily_connect_mgr::onMissionDailyUpdateAns(const lib_network::packet* in_fields) {
  if (game_request::result_of(in_fields) != 1) session().server_error("mission_daily_update");
}

void mission_daily_connect_mgr::onMissionDailyTakeAns(const lib_network::packet* in_fields) {
  // Comes first so that the early return for a refused take also clears the indicator.
  session().hide_loading();
  const int32_t result = game_request::result_of(in_fields);
  if (result != 1) {
    // The result number goes into the error text, so different refusals can be told apart.
    session().server_error("mission_daily_take. " + std::to_string(result));
    return;
  }
  // Field 2 of the answer names the mission; if the table does not know it, the take ends without
  // a display.
  if (const auto data = mission_daily_mgr::instance().get_data(game_request::int_at(in_fields, 2)))
    show_taken_reward(data->reward_data());
}

void mission_daily_connect_mgr::onRefreshAns(const lib_network::packet* in_fields) {
  mission_daily_reset_time_mgr& countdown = mission_daily_reset_time_mgr::instance();
  // Set before the result is checked, because a refusal brings the remaining wait too. An answer
  // with result 0 and 90 in field 2 sets the countdown to 90 seconds and leaves the missions as
  // they are.
  countdown.set_cooltime_remain_sec(game_request::int_at(in_fields, 2));
  if (game_request::result_of(in_fields) == 1) {
    // A granted refresh clears the progress locally and tells the listeners at once; no new list
    // is requested.
    store().reset();
    mission_daily_mgr::instance().dispatch_refresh(-1);
    ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("MISSION_DAILY_RESET_NOTICE"));
  }
  // Runs after either result, and after the new remaining time is set, so the timer starts from
  // that value. With the mission popup closed, the time is stored but this answer starts no timer.
  if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::MISSION_MANAGE))
    countdown.check_start_timer();
}

}  // namespace ns_mission::daily
