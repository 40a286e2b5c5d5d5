/*
 * Turns the fields of box answers into typed rows. The list readers all pass through whole_rows,
 * which checks the list up to its end before it moves the caller's position, so a caller can tell
 * a broken list (null) from a whole one without rows (an empty vector). Single fields that cannot
 * be read do not break a list: they take a default.
 */
#include "goods/reward_box_answer.h"

#include "goods/answer_fields.h"
#include "network/answer_lists.h"
#include "network/util_network.h"

namespace ns_reward_box::reward_box_answer {
namespace {

using ns_goods::answer_fields::field_as;

constexpr int BOX_ROW_WIDTH = 4;
constexpr int RESERVE_ROW_WIDTH = 3;
// The reserved rows start after field 1.
constexpr int RESERVE_ROWS_AFTER = 1;

// The whole list's rows of `in_width`, or null (position unchanged).
std::optional<lib_network::packet_rows> whole_rows(const lib_network::packet* in_fields, int in_width,
                                                   int& io_index) {
  if (!in_fields || io_index < 0) return std::nullopt;
  // This check must precede the read, which moves io_index. With box rows of 4 fields and a
  // position of 1, two rows fill fields 2 to 9, "end" is field 10, and the position is left at 10.
  if (ns_network::answer_lists::list_end(*in_fields, io_index, in_width) < 0) return std::nullopt;
  return util_network::instance().retrive_packet(in_fields, in_width, io_index);
}

}  // namespace

int32_t int_field(const lib_network::packet& in_fields, size_t in_position, int32_t in_default) {
  return field_as<int32_t>(in_fields, in_position, in_default);
}

std::optional<std::vector<box_row>> read_box_rows(const lib_network::packet* in_fields, int& io_index) {
  const auto rows = whole_rows(in_fields, BOX_ROW_WIDTH, io_index);
  if (!rows) return std::nullopt;
  std::vector<box_row> out;
  // A number that cannot be read becomes -1 and its row is kept, so the user of the rows must
  // expect -1. Received is true for the exact text "1" alone.
  for (lib_network::packet_row row : *rows)
    out.push_back(box_row{field_as<int32_t>(row, 0, -1), field_as<int32_t>(row, 1, -1),
                          field_as<int32_t>(row, 2, -1), row[3] == "1"});
  return out;
}

std::optional<int32_t> read_inventory_size(const lib_network::packet* in_fields, int& io_index) {
  const auto rows = whole_rows(in_fields, 1, io_index);
  // A whole list may still have no rows, and then there is no size to give.
  if (!rows || rows->empty()) return std::nullopt;
  return field_as<int32_t>(rows->front(), 0, -1);
}

std::optional<std::vector<reserve_row>> read_reserve_rows(const lib_network::packet& in_fields) {
  // The position is a local copy, so the caller does not learn where the list ended.
  int index = RESERVE_ROWS_AFTER;
  const auto rows = whole_rows(&in_fields, RESERVE_ROW_WIDTH, index);
  if (!rows) return std::nullopt;
  std::vector<reserve_row> out;
  for (lib_network::packet_row row : *rows)
    out.push_back(reserve_row{field_as<int32_t>(row, 0, -1), field_as<int32_t>(row, 1, -1),
                              field_as<int64_t>(row, 2, -1)});
  return out;
}

}  // namespace ns_reward_box::reward_box_answer
