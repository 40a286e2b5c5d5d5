#pragma once
// Reading the goods answers, apart from acting on them: the field layout of
// the add and sub answers, the goods rows (type, index, value, closed by
// "end") and the get answer. Nothing here changes a store, so any text can
// be fed to it.
#include <cstdint>
#include <optional>
#include <vector>

#include "network/packet_types.h"

namespace ns_goods::goods_answer {

struct goods_row {
  int32_t type = -1;
  int32_t index = -1;
  int64_t value = -1;
  bool operator==(const goods_row&) const = default;
};

// Field 1 as an integer; -1 when absent or not a number.
int32_t result_code(const lib_network::packet& in_fields);

// An add or sub answer's new amount: field 2 the amount, 3 the reward type,
// 4 the index (each -1 when absent or not a number).
goods_row read_change(const lib_network::packet& in_fields);

// The rows of width 3 after `io_index` (the last field consumed), the
// position left on their "end". Null when no list could be read; a row not
// 3 fields wide is dropped.
std::optional<std::vector<goods_row>> read_rows(const lib_network::packet* in_fields, int& io_index);

// A get answer whose result code is 1.
struct get_answer {
  bool is_whole = false;  // the rows after field 2 are whole rows closed by "end"
  bool reset = false;     // field 2 below 0 (absent or not a number reads 0)
  std::vector<goods_row> rows;
};
get_answer read_get(const lib_network::packet& in_fields);

}  // namespace ns_goods::goods_answer
