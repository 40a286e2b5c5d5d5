/*
 * Builds table rows from records, then has the misplaced ones dropped once loading is complete.
 */
#include "abilities/ability_local_data.h"

#include <string>

namespace ns_ability {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  if (in_data == nullptr) return nullptr;
  // The pointer is tested first because has_item is called through it; an index already present
  // yields null, not a second row.
  if (data_ && data_->has_item(in_data->i)) return nullptr;
  auto row = std::make_shared<ability_data>();
  row->load(in_data);
  return row;
}

int local_data::load_complete() {
  drop_misplaced([](int32_t in_key, int32_t in_index) {
    return "record at " + std::to_string(in_key) + " names ability " + std::to_string(in_index) + "; dropped";
  });
  return 1;
}

}  // namespace ns_ability
