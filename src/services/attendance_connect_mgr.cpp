/*
 * Sends the attendance request and turns its answer, like the reward rows of the login answer,
 * into entries of attendance_info_mgr. An accepted answer first updates the reached day and the
 * countdown. After that a grant goes through show_granted, while a plain change of day only raises
 * the complete-refresh event.
 */
#include "services/attendance_connect_mgr.h"

#include <memory>

#include "frame/util_mgr.h"
#include "goods/reward_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "services/answer_rows.h"
#include "services/attendance_info_mgr.h"
#include "services/attendance_mgr.h"
#include "services/message_box_connect_mgr.h"
#include "services/mission_feedback.h"
#include "ui/popup_mgr.h"

namespace ns_attendance {
namespace {

using ns_network::game_request;

constexpr int ROW_WIDTH = 4;

// The answer's fields by position; a field that does not read is -1.
struct refresh_answer {
  int32_t flag = -1;
  int32_t day = -1;
  int32_t type = -1;
  int32_t index = -1;
  int64_t value = -1;
  int32_t remain_sec = -1;
};

// Position 0 is skipped. The fields {"0", "1", "3", "0", "1", "50", "3600"} give flag 1, day 3,
// type 0, index 1, value 50 and 3600 seconds. A null packet leaves all at -1, which onRefreshAns
// turns away by its day.
refresh_answer read_answer(const lib_network::packet* in_fields) {
  const util_mgr& util = util_mgr::instance();
  refresh_answer out;
  if (!in_fields) return out;
  out.flag = util.convert_to_int(in_fields, 1, -1);
  out.day = util.convert_to_int(in_fields, 2, -1);
  out.type = util.convert_to_int(in_fields, 3, -1);
  out.index = util.convert_to_int(in_fields, 4, -1);
  out.value = util.convert_to_long(in_fields, 5, -1);
  out.remain_sec = util.convert_to_int(in_fields, 6, -1);
  return out;
}

bool is_manage_shown() { return ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::ATTENDANCE); }

// The reward is stored first because the list is built from the store. An open popup rebuilds its
// list through the refresh event; a closed one is opened with the from-server flag, which keeps
// the attendance tab from sending a request of its own.
void show_granted(const refresh_answer& in_answer) {
  attendance_info_mgr::instance().add_item(in_answer.day, in_answer.type, in_answer.index, in_answer.value);
  ns_message_box::message_box_connect_mgr::instance().count_get();
  ns_mission::play_level_up();
  attendance_mgr& mgr = attendance_mgr::instance();
  if (is_manage_shown())
    mgr.dispatch_refresh();
  else
    mgr.show_manage(true, attendance_manage_type::ATTENDANCE);
  ns_reward::reward_mgr::instance().show_take_result_popup(
      std::make_shared<ns_reward::reward_data>(in_answer.type, in_answer.index, in_answer.value), true);
}

}  // namespace

// The 1 tells that rows were present, not that they were stored: a list of refused rows gives 1 as
// well. A cut list gives 0 and stores nothing.
int util_packet_retrieve::reward_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = ns_services::whole_rows(in_fields, ROW_WIDTH, io_index);
  if (!rows || rows->empty()) return 0;
  const util_mgr& util = util_mgr::instance();
  // An unreadable column becomes -1, which add_item refuses in each of the four places, so one bad
  // row is dropped and the others still go in.
  for (const lib_network::packet_row& row : *rows)
    attendance_info_mgr::instance().add_item(util.convert_to_int(row, 0, -1), util.convert_to_int(row, 1, -1),
                                             util.convert_to_int(row, 2, -1), util.convert_to_long(row, 3, -1));
  return 1;
}

attendance_connect_mgr& attendance_connect_mgr::instance() {
  static attendance_connect_mgr mgr;
  return mgr;
}

bool attendance_connect_mgr::refresh() {
  return game_request().add_db_idx().send(
      ns_network::packet_enum::ATTENDANCE_REFRESH_REQ,
      ns_network::answer_rows::bind_answer(attendance_connect_mgr::instance(), &attendance_connect_mgr::onRefreshAns),
      true);
}

void attendance_connect_mgr::onRefreshAns(const lib_network::packet* in_fields) {
  const refresh_answer answer = read_answer(in_fields);
  // Day 0, an unreadable day and a null packet end here, before any state has changed.
  if (answer.day < 1) {
    ns_network::session::instance().server_error("attendance_refresh_ans");
    return;
  }
  attendance_info_mgr& store = attendance_info_mgr::instance();
  // Taken before the overwrite, since the check at the end compares against it.
  const int32_t previous_day = store.current_day();
  store.set_current_day(answer.day);
  attendance_reset_time_mgr& countdown = attendance_reset_time_mgr::instance();
  countdown.set_cooltime_remain_sec(answer.remain_sec);
  // With the popup closed the timer is not started here; when a grant opens it,
  // part_inven::refresh starts the countdown from the seconds set above.
  if (is_manage_shown()) countdown.check_start_timer();
  // A grant needs no complete-refresh event: rebuilt items read the reached day themselves.
  if (answer.flag == 1) {
    show_granted(answer);
    return;
  }
  if (answer.day != previous_day) attendance_mgr::instance().dispatch_complete_refresh();
}

}  // namespace ns_attendance
