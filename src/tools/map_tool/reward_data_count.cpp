/*
 * Keeps reward rows in the order they were first added, where equal type, index and value share
 * one row. Adding runs a linear search first, so a second (0, 0, 100) raises that row's count to 2
 * and appends nothing.
 */
#include "tools/map_tool/reward_data_count.h"

namespace map {

int reward_data_count_list::add_item(int32_t in_type, int32_t in_index, int64_t in_value) {
  if (in_type == -1 || in_index < 0 || in_value < 1) return 0;
  if (const reward_data_count_ptr row = get_item(in_type, in_index, in_value)) {
    // get_item hands back the pointer stored in items_, so this changes the row in the list
    // itself.
    row->set_count(row->count() + 1);
    return 1;
  }
  items_.push_back(std::make_shared<reward_data_count>(in_type, in_index, in_value, 1));
  return 1;
}

int reward_data_count_list::add_item(const ns_reward::reward_data* in_reward) {
  return in_reward ? add_item(in_reward->type(), in_reward->index(), in_reward->value()) : 0;
}

reward_data_count_ptr reward_data_count_list::get_item(int32_t in_type, int32_t in_index, int64_t in_value) const {
  if (in_type == -1 || in_index < 0) return nullptr;
  for (const reward_data_count_ptr& row : items_)
    if (row && row->type() == in_type && row->index() == in_index && row->value() == in_value) return row;
  return nullptr;
}

reward_data_count_ptr reward_data_count_list::get_item(int in_position) const {
  return in_position >= 0 && in_position < count() ? items_[static_cast<size_t>(in_position)] : nullptr;
}

}  // namespace map
