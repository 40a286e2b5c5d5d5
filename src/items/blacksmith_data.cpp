/*
 * Builds the wire text of a reinforcement cost and merges expected yields, keeping one entry per
 * type and index.
 */
#include "items/blacksmith_data.h"

#include "items/equipment_packet_str.h"

namespace ns_blacksmith {

std::string reinforcement_data::str_goods_list() const {
  return ns_equipment::util_packet_str().make_str_reinforcement_goods(goods_type_, cost_, need_items_list());
}

bool disassemble_expect_data::add_item(int32_t in_type, int32_t in_index, int64_t in_min, int64_t in_max) {
  if (in_type == ns_reward::reward_enum::NONE || in_index < 0) return false;
  for (const item_ptr& item : items_) {
    if (item->type() != in_type || item->index() != in_index) continue;
    // Both ends grow: 1..3 plus 2..2 becomes 3..5.
    item->set_value_min(item->value_min() + in_min);
    item->set_value_max(item->value_max() + in_max);
    return true;
  }
  items_.push_back(std::make_shared<ns_reward::reward_minmax_data>(in_type, in_index, in_min, in_max));
  return true;
}

void disassemble_expect_data::copy(const disassemble_expect_data& in_source) {
  // Adds to what is already here instead of replacing it, and creates new entries, so the source's
  // own are not shared.
  for (const item_ptr& item : in_source.items_) add_item(item->type(), item->index(), item->value_min(), item->value_max());
}

}  // namespace ns_blacksmith
