/*
 * Keeps a side's dead units in the order they were added, for lookup, revival and removal by unit,
 * kind or squad. Without a list, additions and removals return false and lookups return -1 or
 * null. Positions from get_list_index hold only until the next removal, since later records move
 * down.
 */
#include "battle/sides/util_dead_index.h"

#include <algorithm>

namespace ns_team {

bool util_dead_index::add(record in_record) {
  // Refusing null here lets the searches dereference records unchecked.
  if (!items_ || in_record == nullptr) return false;
  items_->push_back(std::move(in_record));
  return true;
}

bool util_dead_index::reset() {
  if (!items_) return false;
  items_->clear();
  return true;
}

int32_t util_dead_index::get_list_index(int32_t in_unit_id) const {
  if (!items_ || in_unit_id < 0) return -1;
  for (size_t i = 0; i < items_->size(); ++i)
    if ((*items_)[i]->unit_id_ == in_unit_id) return static_cast<int32_t>(i);
  return -1;
}

util_dead_index::record util_dead_index::get_item(int32_t in_position) const {
  if (!items_ || in_position < 0 || in_position >= count()) return nullptr;
  return (*items_)[static_cast<size_t>(in_position)];
}

util_dead_index::record util_dead_index::pop(int32_t in_unit_id) {
  const int32_t position = get_list_index(in_unit_id);
  if (position < 0) return nullptr;
  // Taken out before the erase, which drops the list's own entry.
  record found = (*items_)[static_cast<size_t>(position)];
  items_->erase(items_->begin() + position);
  return found;
}

bool util_dead_index::remove(unit_type in_unit_type, int32_t in_unit_index) {
  if (!items_) return false;
  // Removes just the first match, the record added earliest.
  const auto it = std::find_if(items_->begin(), items_->end(), [&](const record& in_each) {
    return in_each->unit_type_ == in_unit_type && in_each->unit_index_ == in_unit_index;
  });
  if (it == items_->end()) return false;
  items_->erase(it);
  return true;
}

bool util_dead_index::remove_items(const std::vector<record>& in_records) {
  if (!items_) return false;
  for (const record& each : in_records) {
    // Records no longer in the list are skipped, and the result is still true.
    const auto it = std::find(items_->begin(), items_->end(), each);
    if (it != items_->end()) items_->erase(it);
  }
  return true;
}

bool util_dead_index::remove_using_squad(int32_t in_squad_id) {
  if (!items_ || in_squad_id < 0 || items_->empty()) return false;
  // The matching records themselves go, not records that merely look alike.
  std::vector<record> matched;
  // Matches are collected first, because erasing inside this loop would invalidate its iterators.
  for (const record& each : *items_)
    if (each->squad_id_ == in_squad_id) matched.push_back(each);
  if (matched.empty()) return false;
  return remove_items(matched);
}

util_dead_index::record util_dead_index::get_last_dead_item(unit_type in_unit_type, int32_t in_unit_index,
                                                            int32_t in_squad_id) const {
  if (!items_) return nullptr;
  // Walks from the newest record back. NONE for the type and a negative index or squad each match
  // anything: (HERO, -1, 3) finds the last dead hero of squad 3.
  for (auto it = items_->rbegin(); it != items_->rend(); ++it) {
    const ns_unit::unit_revival_data& each = **it;
    if (in_unit_type != ns_unit::unit_enum::NONE && each.unit_type_ != in_unit_type) continue;
    if (in_unit_index >= 0 && each.unit_index_ != in_unit_index) continue;
    if (in_squad_id >= 0 && each.squad_id_ != in_squad_id) continue;
    return *it;
  }
  return nullptr;
}

}  // namespace ns_team
