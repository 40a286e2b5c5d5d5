/*
 * Keeps stat changes as a two-level sum: an entry holds one item per maker, and an item holds one
 * value per stat-buff source. Adding looks for the maker's item first and for the source inside it
 * second, so repeated grants accumulate and dropping a maker takes out exactly its share. Totals
 * are not cached but summed again on each call.
 */
#include "abilities/ability_container_data_stat.h"

#include <algorithm>

namespace ns_ability {

ability_container_data_stat_item::ability_container_data_stat_item(buff_type in_buff_type, team_type in_team,
                                                                   int32_t in_unit_id, float in_value)
    : maker_team_(in_team), maker_unit_id_(in_unit_id) {
  // A value of 0 or BUFF_NONE is refused here, which leaves an item that names its maker but holds
  // no values.
  add_value(in_buff_type, in_value);
}

ability_container_data_stat_item::ability_container_data_stat_item(const ability_container_data_stat_item& in_src) {
  // Goes through clone() so that each value is put into a holder made anew from the plain number.
  clone(in_src);
}

bool ability_container_data_stat_item::add_value(buff_type in_buff_type, float in_value) {
  if (in_value == 0.0f || in_buff_type == ns_unit::stat_enum::BUFF_NONE) return false;
  for (auto& [type, value] : items_)
    if (type == in_buff_type) return value.add_value(in_value) == 1;
  items_.emplace_back(in_buff_type, encrypt_obj_num(in_value));
  return true;
}

std::vector<ability_container_data_stat_item::buff_type> ability_container_data_stat_item::index_list() const {
  std::vector<buff_type> list;
  for (const auto& item : items_) list.push_back(item.first);
  return list;
}

bool ability_container_data_stat_item::copy(const ability_container_data_stat_item& in_src) {
  for (const auto& [type, value] : in_src.items_) add_value(type, value.get_value());
  return true;
}

bool ability_container_data_stat_item::clone(const ability_container_data_stat_item& in_src) {
  maker_team_ = in_src.maker_team_;
  maker_unit_id_ = in_src.maker_unit_id_;
  // Needed because copy() adds: without the clear, the old values would be summed into the new
  // ones.
  items_.clear();
  return copy(in_src);
}

float ability_container_data_stat_item::get_buff_value(buff_type in_buff_type) const {
  const encrypt_obj_num* held = get_buff_value_encyprt(in_buff_type);
  return held ? held->get_value() : 0.0f;
}

// The pointer leads into the item's vector, so it must not be kept across a call that may append a
// source or clear the list.
const encrypt_obj_num* ability_container_data_stat_item::get_buff_value_encyprt(buff_type in_buff_type) const {
  if (in_buff_type == ns_unit::stat_enum::BUFF_NONE) return nullptr;
  for (const auto& [type, value] : items_)
    if (type == in_buff_type) return &value;
  return nullptr;
}

float ability_container_data_stat_item::total_value() const {
  float total = 0.0f;
  for (const auto& item : items_) total += item.second.get_value();
  return total;
}

ability_container_data_stat::ability_container_data_stat(buff_type in_buff_type, team_type in_team,
                                                         int32_t in_unit_id, float in_value)
    : ability_container_data(in_team, in_unit_id) {
  add_item(in_buff_type, in_team, in_unit_id, in_value);
}

ability_container_data_stat::ability_container_data_stat(const ability_container_data_stat& in_src)
    : ability_container_data(in_src.maker_team(), in_src.maker_unit_id()) {
  // The items are held by unique_ptr, so each one has to be copied into a new allocation; the two
  // entries then change independently.
  for (const item_ptr& item : in_src.items_) items_.push_back(std::make_unique<ability_container_data_stat_item>(*item));
}

bool ability_container_data_stat::add_item(buff_type in_buff_type, team_type in_team, int32_t in_unit_id,
                                           float in_value) {
  // A known maker gets add_value()'s answer, while a new maker gets true even for 0. So a first
  // grant of 0 adds an item and succeeds, and a second grant of 0 from that maker returns false.
  if (ability_container_data_stat_item* held = get_item(in_team, in_unit_id))
    return held->add_value(in_buff_type, in_value);
  items_.push_back(std::make_unique<ability_container_data_stat_item>(in_buff_type, in_team, in_unit_id, in_value));
  return true;
}

bool ability_container_data_stat::copy(const ability_container_data_stat& in_src) {
  // Only the items are merged; the maker named by the entry itself stays the one given at
  // construction.
  for (const item_ptr& item : in_src.items_) {
    if (ability_container_data_stat_item* held = get_item(item->maker_team(), item->maker_unit_id()))
      held->copy(*item);
    else
      items_.push_back(std::make_unique<ability_container_data_stat_item>(*item));
  }
  return true;
}

ability_container_data_stat_item* ability_container_data_stat::get_item(team_type in_team, int32_t in_unit_id) const {
  for (const item_ptr& item : items_)
    if (item->maker_team() == in_team && item->maker_unit_id() == in_unit_id) return item.get();
  return nullptr;
}

// The index is a position in the order makers were added, so removing a maker shifts the later
// ones down by one.
ability_container_data_stat_item* ability_container_data_stat::get_item(int in_index) const {
  if (in_index < 0 || in_index >= count()) return nullptr;
  return items_[static_cast<size_t>(in_index)].get();
}

bool ability_container_data_stat::remove_item(team_type in_team, int32_t in_unit_id) {
  auto it = std::find_if(items_.begin(), items_.end(), [&](const item_ptr& item) {
    return item->maker_team() == in_team && item->maker_unit_id() == in_unit_id;
  });
  if (it == items_.end()) return false;
  // Pointers from get_item() to this maker's item end here, while those to other makers' items
  // stay valid, since each item has its own allocation. The entry may be left with no items, and
  // value() is then 0.
  items_.erase(it);
  return true;
}

float ability_container_data_stat::get_value_using_maker(team_type in_team, int32_t in_unit_id) const {
  const ability_container_data_stat_item* item = get_item(in_team, in_unit_id);
  return item ? item->total_value() : 0.0f;
}

float ability_container_data_stat::value() const {
  float total = 0.0f;
  for (const item_ptr& item : items_) total += item->total_value();
  return total;
}

}  // namespace ns_ability
