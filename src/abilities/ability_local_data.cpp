#include "abilities/ability_local_data.h"

#include <string>
#include <vector>

#include "engine/diagnostics.h"

namespace ns_ability {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  if (in_data == nullptr) return nullptr;
  if (data_ && data_->has_item(in_data->i)) return nullptr;
  auto row = std::make_shared<ability_data>();
  row->load(in_data);
  return row;
}

int local_data::load_complete() {
  std::vector<int32_t> misplaced;
  for (int32_t key : data_->index_list())
    if (data_->get_item(key)->index() != key) misplaced.push_back(key);
  for (int32_t key : misplaced) {
    engine::report(TAG, "record at " + std::to_string(key) + " names ability " +
                            std::to_string(data_->get_item(key)->index()) + "; dropped");
    data_->remove(key);
  }
  return 1;
}

}  // namespace ns_ability
