/*
 * Appends and removes at the back by moving ownership, so taking a record shifts none of the
 * others.
 */
#include "battle/sides/reserved_item_list.h"

namespace ns_team {

bool reserved_item_list::add(item in_item) {
  if (!in_item) return false;
  items_.push_back(std::move(in_item));
  return true;
}

reserved_item_list::item reserved_item_list::take_last() {
  if (items_.empty()) return nullptr;
  item taken = std::move(items_.back());
  // The move left a null pointer in the back slot, which still has to go.
  items_.pop_back();
  return taken;
}

const ns_unit::unit_make_data* reserved_item_list::last() const {
  return items_.empty() ? nullptr : items_.back().get();
}

}  // namespace ns_team
