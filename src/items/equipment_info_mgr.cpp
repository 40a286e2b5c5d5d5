/*
 * Holds one team's equipment in per-type groups and routes lookups, insertions and removals to
 * them. New items take one path: an add method checks for space, picks the lowest free inventory
 * index, builds the item, and store_new passes it to push_item, which applies the uniqueness rule
 * and hands it to the group for its type. Server rows arrive with their own index and go straight
 * to push_item. Item rows must be loaded before their stat and ability rows, because those look
 * the stored item up by inventory index. The player and the enemy each have a singleton store
 * running this same code.
 */
#include "items/equipment_info_mgr.h"

#include <algorithm>

#include "frame/save_data_mgr.h"
#include "items/equipment_base_data.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_data.h"
#include "items/equipment_enum.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"

namespace ns_equipment {
namespace {

using type_t = equipment_enum::type;

int type_slot(type_t in_type) { return static_cast<int>(in_type); }
// Guards the array index on both sides: a type below zero or from TYPE_COUNT upwards has no group.
bool is_store_type(type_t in_type) {
  return type_slot(in_type) >= 0 && type_slot(in_type) < equipment_info_mgr::TYPE_COUNT;
}

}  // namespace

// --- one type's group ---

int equipment_info_struct::push_item(info_ptr in_item) {
  if (!in_item) return 0;
  // The key is read before the call because argument evaluation order is unspecified, and a
  // pointer moved into one argument could already be empty when another reads it.
  const int32_t key = in_item->inventory_index();
  return items_.add(key, std::move(in_item));
}

// Linear search in the order of the key list, where the first match wins. It returns a shared
// pointer, so the item stays alive for the caller even if it is removed from the group afterwards.
template <class Match>
equipment_info_struct::info_ptr equipment_info_struct::find(Match&& in_match) const {
  for (int32_t key : items_.index_list()) {
    // Dereferenced without a test, which relies on index_list naming just the keys that items_
    // really holds.
    const info_ptr& item = *items_.find_item(key);
    if (in_match(*item)) return item;
  }
  return nullptr;
}

equipment_info_struct::info_ptr equipment_info_struct::get_info_using_inventory_index(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return nullptr;
  return items_.get_item(in_inventory_index);
}

// Several items may share an equipment index, and the first in list order is returned.
// add_item_hidden builds its items with equipment index -1, so the guard keeps -1 from being used
// as a search value.
equipment_info_struct::info_ptr equipment_info_struct::get_info_using_equipment_index(int32_t in_equipment_index) const {
  if (in_equipment_index < 0) return nullptr;
  return find([&](const equipment_info& in_item) { return in_item.equipment_index() == in_equipment_index; });
}

equipment_info_struct::info_ptr equipment_info_struct::get_info_using_equipment_base_index(int32_t in_base_index) const {
  if (in_base_index < 0) return nullptr;
  return find([&](const equipment_info& in_item) { return in_item.base_index() == in_base_index; });
}

// Compares addresses, not values: a clone with the same contents does not count as held.
bool equipment_info_struct::is_exist_item(const equipment_info* in_item) const {
  return in_item && find([&](const equipment_info& in_held) { return &in_held == in_item; }) != nullptr;
}

// Appends without clearing, so the manager can gather several groups into one list.
void equipment_info_struct::push_inventory_idx(std::vector<int32_t>& io_list) const {
  for (int32_t key : items_.index_list())
    if (key >= 0) io_list.push_back(key);
}

void equipment_info_struct::set_after_load() {
  for (int32_t key : items_.index_list()) {
    const info_ptr& item = *items_.find_item(key);
    // load_from_server already calls set_data once, before stat or ability rows can be attached,
    // since those need the stored item. This pass runs it again on the loaded items.
    item->set_data();
    item->sort_stat_list();
  }
}

bool equipment_info_struct::check_exception() const {
  // Stops at the first item that reports an exception. The lambda can take a non-const item inside
  // a const method because constness does not pass through a shared pointer.
  return find([](equipment_info& in_item) { return in_item.check_exception(); }) != nullptr;
}

// --- the store ---

equipment_info_mgr_my& equipment_info_mgr_my::instance() {
  // Built on the first call. The base constructor runs init, so the store starts empty, with the
  // default slot count and no last-added index.
  static equipment_info_mgr_my store;
  return store;
}

equipment_info_mgr_enemy& equipment_info_mgr_enemy::instance() {
  static equipment_info_mgr_enemy store;
  return store;
}

equipment_info_mgr& equipment_info_mgr::get_info_mgr(int32_t in_team) {
  if (in_team == ns_team::team_enum::ENEMY_TEAM) return equipment_info_mgr_enemy::instance();
  return equipment_info_mgr_my::instance();
}

void equipment_info_mgr::init_items() {
  // Assigning fresh groups drops their items and also gives each its type, as default-constructed
  // groups are tagged NONE. The slot count and last-added index are left alone here; init sets
  // those.
  for (int t = 0; t < TYPE_COUNT; ++t) items_[static_cast<size_t>(t)] = equipment_info_struct(static_cast<type_t>(t));
}

void equipment_info_mgr::init() {
  inventory_count_ = equipment_enum::DEFAULT_INVENTORY_COUNT;
  last_push_inventory_index_ = -1;
  init_items();
}

int equipment_info_mgr::reset() {
  init();
  save();
  return 1;
}

int equipment_info_mgr::save() {
  return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::EQUIPMENT) ? 1 : 0;
}

int equipment_info_mgr::set_after_load() {
  for (equipment_info_struct& group : items_) group.set_after_load();
  return 1;
}

// Writable twin of get_item. Null for a type without a group, which push_item turns into a
// refusal.
equipment_info_struct* equipment_info_mgr::group_of(type_t in_type) {
  return is_store_type(in_type) ? &items_[static_cast<size_t>(type_slot(in_type))] : nullptr;
}

const equipment_info_struct* equipment_info_mgr::get_item(type_t in_type) const {
  return is_store_type(in_type) ? &items_[static_cast<size_t>(type_slot(in_type))] : nullptr;
}

int equipment_info_mgr::load_from_server(int32_t in_inventory_index, int32_t in_equipment_index, int32_t in_lv,
                                         int32_t in_fail_count, bool in_is_lock, int32_t in_hidden_base_index,
                                         bool in_is_new) {
  // The first row at an index stays.
  if (in_inventory_index < 0 || get_info_using_inventory_index(in_inventory_index)) return 0;
  auto item = std::make_shared<equipment_info>(in_inventory_index, in_equipment_index, in_hidden_base_index);
  item->load_from_server(in_lv, in_fail_count, in_is_lock, in_is_new);
  item->init_list();
  item->set_data();
  // Goes to push_item instead of store_new, so loading moves no last-added index, raises no event
  // and saves nothing. No slot limit is checked either, but the uniqueness rule still applies: a
  // second row for a unique equipment returns 0.
  return push_item(std::move(item));
}

int equipment_info_mgr::load_stat_from_server(int32_t in_inventory_index, const ns_unit::stat_data* in_stat) {
  if (in_inventory_index < 0 || in_stat == nullptr) return 0;
  // Returns 0 when the item row has not been loaded yet, so the stat is not kept for later.
  const info_ptr item = get_info_using_inventory_index(in_inventory_index);
  return item ? item->load_stat_from_server(in_stat) : 0;
}

int equipment_info_mgr::load_ability_from_server(int32_t in_inventory_index, int32_t in_ability_index, float in_ratio,
                                                 float in_probability, float in_duration, float in_cooltime) {
  if (in_inventory_index < 0 || in_ability_index == -1) return 0;
  const info_ptr item = get_info_using_inventory_index(in_inventory_index);
  return item ? item->load_ability_from_server(in_ability_index, in_ratio, in_probability, in_duration, in_cooltime)
              : 0;
}

equipment_info_mgr::info_ptr equipment_info_mgr::make_info(int32_t in_equipment_index) const {
  if (in_equipment_index < 0) return nullptr;
  // Inventory index -1 marks an item that is in no store. add_item copies such an item onto a real
  // index.
  auto item = std::make_shared<equipment_info>(-1, in_equipment_index);
  item->make_all_stat();
  return item;
}

int32_t equipment_info_mgr::add_item(int32_t in_equipment_index, bool in_need_save, bool in_is_force) {
  const auto row = local_data::instance().get_data_using_index(in_equipment_index);
  // A missing row passes null on, and the next overload answers -1. This form reports to the
  // server in every case where the item is stored.
  return add_item(row.get(), in_need_save, in_is_force, true);
}

int32_t equipment_info_mgr::add_item(const equipment_data* in_row, bool in_need_save, bool in_is_force,
                                     bool in_is_send_server) {
  if (in_row == nullptr) return -1;
  // Kept in a local so that the raw pointer handed on stays valid until the call returns.
  const info_ptr made = make_info(in_row->index());
  return add_item(made.get(), in_need_save, in_is_force, in_is_send_server);
}

int32_t equipment_info_mgr::add_item(const equipment_info* in_item, bool in_need_save, bool in_is_force,
                                     bool in_is_send_server) {
  if (in_item == nullptr) return -1;
  // Force skips this space check alone; a unique equipment that is already held is still refused
  // in push_item.
  if (!in_is_force && equipment_mgr::instance().check_inventory_max(0, false)) return -1;
  const int32_t index = new_inventory_index();
  if (index < 0) return -1;
  // A new object is filled from in_item, so the caller keeps its own item and the store never
  // shares it.
  auto item = std::make_shared<equipment_info>(index, in_item->equipment_index());
  if (!item->clone(in_item)) return -1;
  // Passes a copy of the pointer, because item is needed again for the server report below.
  const int32_t stored = store_new(item, in_need_save, true);
  if (stored >= 0 && in_is_send_server) equipment_connect_mgr::instance().equipment_add(item.get(), in_is_force);
  return stored;
}

int32_t equipment_info_mgr::add_item_hidden(int32_t in_hidden_index, bool in_need_save, bool in_is_force) {
  if (in_hidden_index < 0) return -1;
  if (!in_is_force && equipment_mgr::instance().check_inventory_max(0, false)) return -1;
  const auto hidden = local_hidden_data::instance().get_data_using_index(in_hidden_index);
  if (!hidden) return -1;
  const int32_t index = new_inventory_index();
  if (index < 0) return -1;
  // Equipment index -1 with a base index: a hidden item is identified by its base row until it has
  // a catalogue row of its own.
  auto item = std::make_shared<equipment_info>(index, -1, hidden->base_index());
  // No refresh event is raised for a hidden item, unlike add_item.
  const int32_t stored = store_new(item, in_need_save, false);
  // A hidden item is always reported.
  if (stored >= 0) equipment_connect_mgr::instance().equipment_add(item.get(), in_is_force);
  return stored;
}

// Returns the inventory index, or -1 on refusal. Index 0 is a success, so callers test for >= 0.
int32_t equipment_info_mgr::store_new(info_ptr in_item, bool in_need_save, bool in_raise_event) {
  // Read first, since in_item is empty after the move below.
  const int32_t index = in_item->inventory_index();
  if (!push_item(std::move(in_item))) return -1;
  // Set before the event, so a handler that asks for the last-added index gets this item.
  last_push_inventory_index_ = index;
  if (in_raise_event) equipment_mgr::instance().dispatch_item_refresh(index);
  if (in_need_save) save();
  return index;
}

// A hidden item needs its base data alone and skips the uniqueness test. Other items need a
// catalogue row, and a unique one is refused while an item with the same equipment index is held
// in any group.
bool equipment_info_mgr::is_push_enable(const equipment_info& in_item) const {
  if (in_item.is_hidden()) return in_item.base_data() != nullptr;
  if (!in_item.data()) return false;
  return !in_item.data()->is_unique() || !is_exist_equipment(in_item.equipment_index());
}

int equipment_info_mgr::push_item(info_ptr in_item) {
  if (!in_item || !is_push_enable(*in_item)) return 0;
  // The type is read here, before in_item is moved into the group.
  equipment_info_struct* group = group_of(in_item->type());
  return group ? group->push_item(std::move(in_item)) : 0;
}

int equipment_info_mgr::remove_item(int32_t in_inventory_index, bool in_need_save) {
  if (in_inventory_index < 0) return 0;
  for (equipment_info_struct& group : items_) {
    if (!group.remove_item(in_inventory_index)) continue;
    // new_inventory_index can hand the freed index out again, so the last-added index must not
    // keep pointing at it.
    if (last_push_inventory_index_ == in_inventory_index) last_push_inventory_index_ = -1;
    if (in_need_save) save();
    return 1;
  }
  return 0;
}

equipment_info_mgr::info_ptr equipment_info_mgr::get_info_using_inventory_index(int32_t in_inventory_index) const {
  for (const equipment_info_struct& group : items_)
    if (info_ptr item = group.get_info_using_inventory_index(in_inventory_index)) return item;
  return nullptr;
}

// Searches the groups in type order, then by the group's key order, so with duplicates the lowest
// type holding one wins.
equipment_info_mgr::info_ptr equipment_info_mgr::get_info_using_equipment_index(int32_t in_equipment_index) const {
  for (const equipment_info_struct& group : items_)
    if (info_ptr item = group.get_info_using_equipment_index(in_equipment_index)) return item;
  return nullptr;
}

equipment_info_mgr::info_ptr equipment_info_mgr::get_info_using_equipment_base_index(type_t in_type,
                                                                                     int32_t in_base_index) const {
  const equipment_info_struct* group = get_item(in_type);
  return group ? group->get_info_using_equipment_base_index(in_base_index) : nullptr;
}

equipment_info_mgr::info_ptr equipment_info_mgr::get_info_using_equipment_base_index(int32_t in_base_index) const {
  // The base row supplies the type, so a single group is searched instead of all of them.
  const auto base = local_base_data::instance().get_data_using_index(in_base_index);
  return base ? get_info_using_equipment_base_index(base->type(), in_base_index) : nullptr;
}

bool equipment_info_mgr::is_exist_equipment(int32_t in_equipment_index) const {
  return get_info_using_equipment_index(in_equipment_index) != nullptr;
}

bool equipment_info_mgr::is_exist_equipment_using_data(const equipment_data* in_row) const {
  return in_row && is_exist_equipment(in_row->index());
}

bool equipment_info_mgr::is_exist_equipment_using_base_data(const equipment_base_data* in_base) const {
  return in_base && get_info_using_equipment_base_index(in_base->type(), in_base->index()) != nullptr;
}

bool equipment_info_mgr::is_exist_equipment_using_info(const equipment_info* in_item) const {
  const equipment_info_struct* group = in_item ? get_item(in_item->type()) : nullptr;
  return group && group->is_exist_item(in_item);
}

std::vector<int32_t> equipment_info_mgr::get_inventory_idx_vec() const {
  std::vector<int32_t> out;
  for (const equipment_info_struct& group : items_) group.push_inventory_idx(out);
  return out;
}

// Zero asks whether the store is full now, a positive count whether that many more would overflow
// it. With 100 slots and 99 items, adding 1 gives 100 < 100, false, and adding 2 gives 100 < 101,
// true. Zero needs its own >= test, because a store holding exactly 100 would pass the other
// formula as not full.
bool equipment_info_mgr::is_inventory_max(int32_t in_add_count) const {
  if (in_add_count < 0) return false;
  if (in_add_count == 0) return total_size() >= inventory_count_;
  return inventory_count_ < total_size() + in_add_count;
}

int equipment_info_mgr::total_size() const {
  int total = 0;
  for (const equipment_info_struct& group : items_) total += group.count();
  return total;
}

// Finds the first gap in the sorted indexes. Held 3, 0, 1 sorts to 0, 1, 3; position 2 holds 3, so
// 2 is returned. Without a gap the answer is the count, so 0, 1, 2 gives 3 and an empty store
// gives 0. This needs distinct indexes across the groups: a duplicate shifts the positions and a
// held index could be returned.
int32_t equipment_info_mgr::new_inventory_index() const {
  std::vector<int32_t> held = get_inventory_idx_vec();
  std::sort(held.begin(), held.end());
  for (size_t i = 0; i < held.size(); ++i)
    if (held[i] != static_cast<int32_t>(i)) return static_cast<int32_t>(i);
  return static_cast<int32_t>(held.size());
}

bool equipment_info_mgr::check_exception() const {
  return std::any_of(items_.begin(), items_.end(), [](const equipment_info_struct& g) { return g.check_exception(); });
}

int equipment_info_mgr::inventory_count_set(int32_t in_count, bool in_need_save, bool in_raise_event) {
  // Lowering the count drops no items. is_inventory_max then reports the store as full until
  // enough have been removed.
  inventory_count_ = std::clamp(in_count, equipment_enum::DEFAULT_INVENTORY_COUNT, equipment_enum::MAX_INVENTORY_COUNT);
  // Raised after the new count is stored, so handlers read the updated value.
  if (in_raise_event) equipment_mgr::instance().dispatch_inventory_refresh();
  if (in_need_save) save();
  return 1;
}

}  // namespace ns_equipment
