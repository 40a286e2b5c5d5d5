/*
 * Keeps reward rows unique by type and index, merging amounts on arrival. Both lookups hand out
 * the list's own row objects, so a change made through a returned pointer shows in the list.
 */
#include "goods/reward_data_list.h"

#include <limits>

namespace ns_reward {

bool reward_data_list::add_item(const reward_data* in_data) {
  return in_data && add_item(in_data->type(), in_data->index(), in_data->value());
}

bool reward_data_list::add_item(int32_t in_type, int32_t in_index, int64_t in_value) {
  if (in_type == reward_enum::NONE || in_index < 0 || in_value < 1) return false;
  if (const reward_data_ptr row = get_item(in_type, in_index)) {
    // Saturates: two huge rows must not wrap to a negative count.
    constexpr int64_t top = std::numeric_limits<int64_t>::max();
    // The room left is compared before adding, since the sum itself could overflow. With in_value
    // 5, a row above top - 5 becomes top; a row of 10 becomes 15.
    row->set_value(row->value() > top - in_value ? top : row->value() + in_value);
    return true;
  }
  items_.push_back(std::make_shared<reward_data>(in_type, in_index, in_value));
  return true;
}

reward_data_ptr reward_data_list::get_item(int32_t in_type, int32_t in_index) const {
  if (in_type == reward_enum::NONE || in_index < 0) return nullptr;
  for (const reward_data_ptr& row : items_)
    if (row->type() == in_type && row->index() == in_index) return row;
  return nullptr;
}

reward_data_ptr reward_data_list::get_item(int in_position) const {
  if (in_position < 0 || in_position >= count()) return nullptr;
  return items_[static_cast<size_t>(in_position)];
}

std::string reward_data_list::str_list() const {
  std::string text;
  for (const reward_data_ptr& row : items_) {
    // A row is valid when added, but a holder of its pointer may have changed it since.
    if (!row->is_valid()) continue;
    text += std::to_string(row->type()) + "|" + std::to_string(row->index()) + "|" + std::to_string(row->value()) + ",";
  }
  // Drops the comma after the last row: 1|2|3,4|5|6, becomes 1|2|3,4|5|6.
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace ns_reward
