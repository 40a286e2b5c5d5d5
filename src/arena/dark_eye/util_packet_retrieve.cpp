/*
 * Copies rows of server answers into the dark eye's shared managers. Each parser first fetches its
 * rows at the running index and returns before touching any manager when there are none, so a
 * missing list leaves the old state in place.
 */
#include "arena/dark_eye/util_packet_retrieve.h"

#include <optional>

#include "arena/dark_eye/dark_eye_cooltime_mgr.h"
#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "network/answer_rows.h"

namespace ns_dark_eye {
using ns_network::answer_rows::int_at;
using ns_network::answer_rows::non_empty_rows;

bool util_packet_retrieve::basic_info_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = non_empty_rows(in_fields, BASIC_INFO_WIDTH, io_index);
  if (!rows) return false;
  // Only the first row counts; non_empty_rows has already ruled out an empty list, which front()
  // needs.
  const auto& row = rows->front();
  dark_eye_info_mgr& state = dark_eye_info_mgr::instance();
  state.set_play_scene_index(int_at(row, 0));
  state.set_clear_sec(int_at(row, 1));
  // Exactly 1 means taken; any other number reads as not taken.
  state.set_did_reward_take(int_at(row, 2) == 1);
  dark_eye_cooltime_mgr& countdowns = dark_eye_cooltime_mgr::instance();
  countdowns.set_remain_sec_period(int_at(row, 3));
  countdowns.set_remain_sec_reset(int_at(row, 4));
  // Comes after both setters, so the timer check sees the seconds of this answer.
  countdowns.check_start_timer();
  return true;
}

bool util_packet_retrieve::dark_eye_info_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = non_empty_rows(in_fields, DARK_EYE_INFO_WIDTH, io_index);
  if (!rows) return false;
  dark_eye_info_mgr& state = dark_eye_info_mgr::instance();
  // Runs only once rows are present. A scene without a row in the answer therefore ends at the
  // reset level.
  state.reset_items();
  for (const auto& row : *rows) state.load_from_server(int_at(row, 0), int_at(row, 1));
  return true;
}

bool util_packet_retrieve::result_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = non_empty_rows(in_fields, RESULT_WIDTH, io_index);
  if (!rows) return false;
  const auto& row = rows->front();
  dark_eye_info_mgr& state = dark_eye_info_mgr::instance();
  state.set_play_scene_index(int_at(row, 0));
  state.set_clear_sec(int_at(row, 1));
  return true;
}

}  // namespace ns_dark_eye
