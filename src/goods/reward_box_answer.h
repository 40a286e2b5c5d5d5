#pragma once
// Reading the box and reserved-reward answers, apart from acting on them:
// nothing here changes a store, so any text can be fed to it. A list is
// read only when it is whole: a multiple of its row width, then "end".
#include <cstdint>
#include <optional>
#include <vector>

#include "network/packet_types.h"

namespace ns_reward_box::reward_box_answer {

// slot, grade, seconds left (999999: no wait), received ("1": opened).
struct box_row {
  int32_t slot = -1;
  int32_t grade = -1;
  int32_t remain_sec = -1;
  bool is_received = false;
  bool operator==(const box_row&) const = default;
};

// type, index, value of one reserved reward.
struct reserve_row {
  int32_t type = -1;
  int32_t index = -1;
  int64_t value = -1;
  bool operator==(const reserve_row&) const = default;
};

// Field `in_position` as a number; `in_default` when absent or not a number.
int32_t int_field(const lib_network::packet& in_fields, size_t in_position, int32_t in_default);

// The box rows after `io_index` (the last field consumed), the position left
// on their "end". Null, position unchanged, when the list is cut or not whole.
std::optional<std::vector<box_row>> read_box_rows(const lib_network::packet* in_fields, int& io_index);
// The first row of a one-field list after `io_index` (the inventory size);
// null when the list is not whole or has no row.
std::optional<int32_t> read_inventory_size(const lib_network::packet* in_fields, int& io_index);
// The reserved rows from field 2 on; null when cut or not whole.
std::optional<std::vector<reserve_row>> read_reserve_rows(const lib_network::packet& in_fields);

}  // namespace ns_reward_box::reward_box_answer
