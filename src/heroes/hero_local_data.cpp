#include "heroes/hero_local_data.h"

namespace ns_unit::hero {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  if (in_data == nullptr) return nullptr;
  auto row = std::make_shared<hero_data>();
  row->load(in_data);
  return row;
}

}  // namespace ns_unit::hero
