/*
 * Serves one table for the whole process, turning each JSON record into a shared row and running
 * the row checks, with their drops, once loading completes.
 */
#include "units/game_obj_local_data.h"

#include "units/unit_table_rows.h"

namespace ns_unit::game_obj {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  if (in_data == nullptr) return nullptr;
  auto row = std::make_shared<game_obj_data>();
  row->load(in_data);
  return row;
}

int local_data::load_complete() {
  check_unit_rows(*this, tag_, [this](auto in_describe) { drop_misplaced(in_describe); });
  return 1;
}

}  // namespace ns_unit::game_obj
