/*
 * Reads stage and reward rows out of a server packet and hands them one by one to the stage info
 * manager. Both readers share one loop and differ in row width and target.
 */
#include "world_map/util_packet_retrieve.h"

#include <cstdint>
#include <functional>

#include "frame/number_text.h"
#include "network/util_network.h"
#include "world_map/stage_info_mgr.h"

namespace map {
namespace {

constexpr int STAGE_ROW_WIDTH = 4;
constexpr int REWARD_ROW_WIDTH = 2;

int32_t field(lib_network::packet_row in_row, size_t in_position) {
  // A field that is not a number becomes -1, and its row is still applied.
  return number_text::parse_integer<int32_t>(in_row[in_position]).value_or(-1);
}

// Hands every row of the exact width to `in_apply`; false without one.
bool read_rows(const lib_network::packet* in_fields, int& io_index, int in_width,
               const std::function<void(lib_network::packet_row)>& in_apply) {
  const auto rows = util_network::instance().retrive_packet(in_fields, in_width, io_index);
  if (!rows) return false;
  bool any = false;
  for (const lib_network::packet_row& row : *rows) {
    // Must come before in_apply, because the fields are read by position without a bounds check. A
    // row of another width is skipped and the rest still count.
    if (static_cast<int>(row.size()) != in_width) continue;
    in_apply(row);
    any = true;
  }
  return any;
}

}  // namespace

bool util_packet_retrieve::stage_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return read_rows(in_fields, io_index, STAGE_ROW_WIDTH, [](lib_network::packet_row in_row) {
    stage_info_mgr::instance().load_from_server(field(in_row, 0), field(in_row, 1), field(in_row, 2),
                                                field(in_row, 3));
  });
}

bool util_packet_retrieve::reward_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return read_rows(in_fields, io_index, REWARD_ROW_WIDTH, [](lib_network::packet_row in_row) {
    stage_info_mgr::instance().load_reward_from_server(field(in_row, 0), field(in_row, 1));
  });
}

}  // namespace map
