#include "arena/dark_eye/util_packet_retrieve.h"

#include <optional>

#include "arena/dark_eye/dark_eye_cooltime_mgr.h"
#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "frame/number_text.h"
#include "network/util_network.h"

namespace ns_dark_eye {
namespace {

int32_t number(lib_network::packet_row in_row, size_t in_at) {
  return number_text::parse_integer<int32_t>(in_row[in_at]).value_or(-1);
}

std::optional<lib_network::packet_rows> rows_of(const lib_network::packet* in_fields, int in_width, int& io_index) {
  auto rows = util_network::instance().retrive_packet(in_fields, in_width, io_index);
  if (!rows || rows->empty()) return std::nullopt;
  return rows;
}

}  // namespace

bool util_packet_retrieve::basic_info_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = rows_of(in_fields, BASIC_INFO_WIDTH, io_index);
  if (!rows) return false;
  const auto& row = rows->front();
  dark_eye_info_mgr& state = dark_eye_info_mgr::instance();
  state.set_play_scene_index(number(row, 0));
  state.set_clear_sec(number(row, 1));
  state.set_did_reward_take(number(row, 2) == 1);
  dark_eye_cooltime_mgr& countdowns = dark_eye_cooltime_mgr::instance();
  countdowns.set_remain_sec_period(number(row, 3));
  countdowns.set_remain_sec_reset(number(row, 4));
  countdowns.check_start_timer();
  return true;
}

bool util_packet_retrieve::dark_eye_info_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = rows_of(in_fields, DARK_EYE_INFO_WIDTH, io_index);
  if (!rows) return false;
  dark_eye_info_mgr& state = dark_eye_info_mgr::instance();
  state.reset_items();
  for (const auto& row : *rows) state.load_from_server(number(row, 0), number(row, 1));
  return true;
}

bool util_packet_retrieve::result_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = rows_of(in_fields, RESULT_WIDTH, io_index);
  if (!rows) return false;
  const auto& row = rows->front();
  dark_eye_info_mgr& state = dark_eye_info_mgr::instance();
  state.set_play_scene_index(number(row, 0));
  state.set_clear_sec(number(row, 1));
  return true;
}

}  // namespace ns_dark_eye
