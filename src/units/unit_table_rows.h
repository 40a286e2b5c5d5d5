#pragma once
// The row checks the monster and battlefield object tables share after a
// load: a row whose "i" is not its position is dropped (lookups by index read
// the position), a row without a file name is reported (it makes no unit).
#include <string>

#include "engine/diagnostics.h"

namespace ns_unit {

template <class Table, class Drop>
void check_unit_rows(Table& io_table, const std::string& in_tag, Drop in_drop_misplaced) {
  in_drop_misplaced([](int32_t in_key, int32_t in_index) {
    return "row " + std::to_string(in_key) + ": key \"i\" is " + std::to_string(in_index) + ", the row is dropped";
  });
  if (io_table.index_list() == nullptr) return;
  for (int32_t key : *io_table.index_list())
    if (io_table.get_data_using_index(key)->filename().empty())
      engine::report(in_tag, "row " + std::to_string(key) + ": no key \"f\", the row makes no unit");
}

}  // namespace ns_unit
