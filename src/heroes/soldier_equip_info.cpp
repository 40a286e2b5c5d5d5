/*
 * Keeps the soldier placements of one battle scene in two levels: a scene record maps heroes to
 * hero records, and a hero record maps slot numbers to items holding an inventory index and a
 * cell. Lookups by soldier or by cell are linear scans over these maps and answer -1 or null when
 * nothing matches. Inventory indices sit in protected holders, copied from a prebuilt table where
 * possible. Only pos_type_set() talks to the server; the other changes stay local.
 * check_exception() brings the records back in line with what a side still owns.
 */
#include "heroes/soldier_equip_info.h"

#include <vector>

#include "heroes/hero_info_mgr.h"
#include "heroes/soldier_equip_connect_mgr.h"
#include "heroes/soldier_info_mgr.h"

namespace ns_soldier_equip {

namespace {

// Largest value with a prebuilt holder; larger ones are encoded on each set.
constexpr int32_t CACHE_MAX = 511;

// Encoding a protected value is slow; the small values slots hold most
// (inventory indices, -1 for empty) are encoded once and then copied.
const encrypt_obj_int& cached_holder(int32_t in_value) {
  // Built once, on first use. Position is value + 1, so -1 sits at 0 and 511 at 512, 513 holders
  // in all. The lookup is unchecked: callers must pass -1 to CACHE_MAX.
  static const std::vector<encrypt_obj_int> holders = [] {
    std::vector<encrypt_obj_int> out;
    out.reserve(CACHE_MAX + 2);
    for (int32_t v = -1; v <= CACHE_MAX; ++v) out.emplace_back(v);
    return out;
  }();
  return holders[static_cast<size_t>(in_value + 1)];
}

bool is_owned_soldier(ns_team::team_enum::team_type in_team, int32_t in_inventory_index) {
  return ns_unit::soldier::soldier_info_mgr::get_info_mgr(in_team).get_item(in_inventory_index) != nullptr;
}

bool is_owned_hero(ns_team::team_enum::team_type in_team, int32_t in_hero) {
  return ns_unit::hero::hero_info_mgr::get_info_mgr(in_team).get_item(
             static_cast<ns_unit::hero::hero_enum::index>(in_hero)) != nullptr;
}

}  // namespace

soldier_equip_info_item::soldier_equip_info_item(soldier_equip_enum::pos_type in_pos_type)
    : inventory_index_e_(cached_holder(-1)), pos_type_(in_pos_type) {}

bool soldier_equip_info_item::set_inventory_index(int32_t in_inventory_index) {
  const int32_t value = in_inventory_index < 0 ? -1 : in_inventory_index;
  // Must come before the cached copy below, since assigning a fresh holder would replace a
  // tampered one and hide the tampering.
  if (inventory_index_e_.is_invalid()) return false;
  if (value > CACHE_MAX) return inventory_index_e_.set_value(value, true) == 1;
  inventory_index_e_ = cached_holder(value);
  return true;
}

soldier_equip_info::soldier_equip_info(int32_t in_scene_index, int32_t in_hero_index, int32_t in_slot_count)
    : scene_index_(in_scene_index), hero_index_(in_hero_index) {
  for (int32_t slot = 0; slot < in_slot_count; ++slot)
    items_.add(slot, std::make_shared<soldier_equip_info_item>(default_pos_type(slot)));
}

// Fills the right column from top to bottom, which gives the three slots distinct cells from the
// start. A slot past 2 gets no cell.
soldier_equip_enum::pos_type soldier_equip_info::default_pos_type(int32_t in_slot) {
  switch (in_slot) {
    case 0: return soldier_equip_enum::RIGHT_TOP;
    case 1: return soldier_equip_enum::RIGHT_MID;
    case 2: return soldier_equip_enum::RIGHT_BTM;
    default: return soldier_equip_enum::NONE;
  }
}

soldier_equip_info_item* soldier_equip_info::get_item(int32_t in_slot) const {
  if (in_slot < 0) return nullptr;
  const auto* found = items_.find_item(in_slot);
  return found ? found->get() : nullptr;
}

soldier_equip_info_item* soldier_equip_info::get_item_using_pos_type(pos_type in_pos_type) const {
  const int32_t slot = get_slot_index_using_pos_type(in_pos_type);
  return slot < 0 ? nullptr : get_item(slot);
}

int32_t soldier_equip_info::get_inventory_index(int32_t in_slot) const {
  const soldier_equip_info_item* item = get_item(in_slot);
  return item ? item->inventory_index() : -1;
}

bool soldier_equip_info::equip_set(int32_t in_slot, int32_t in_inventory_index) {
  soldier_equip_info_item* item = get_item(in_slot);
  return item && item->set_inventory_index(in_inventory_index);
}

int32_t soldier_equip_info::get_slot_index(int32_t in_inventory_index) const {
  // Empty slots hold -1, so without this guard a search for -1 would report the first empty slot
  // as a match.
  if (in_inventory_index < 0) return -1;
  for (int32_t slot : index_list())
    if (get_inventory_index(slot) == in_inventory_index) return slot;
  return -1;
}

int32_t soldier_equip_info::get_slot_index_using_pos_type(pos_type in_pos_type) const {
  // NONE means no cell, so it never counts as taken; moving a slot to NONE therefore displaces
  // nobody.
  if (in_pos_type == soldier_equip_enum::NONE) return -1;
  for (int32_t slot : index_list())
    if (get_item(slot)->pos_type() == in_pos_type) return slot;
  return -1;
}

int32_t soldier_equip_info::get_pos_type(int32_t in_slot) const {
  const soldier_equip_info_item* item = get_item(in_slot);
  return item ? item->pos_type() : -1;
}

int32_t soldier_equip_info::get_pos_type_using_inventory_index(int32_t in_inventory_index) const {
  // An unequipped soldier gives slot -1, which get_item() refuses, so the result is -1 again.
  return get_pos_type(get_slot_index(in_inventory_index));
}

bool soldier_equip_info::pos_type_set(int32_t in_slot, pos_type in_pos_type, bool in_is_send) {
  soldier_equip_info_item* item = get_item(in_slot);
  if (!item || item->pos_type() == in_pos_type) return false;
  // Looked up before the item itself moves, otherwise the search could find the moving slot.
  // Example with default cells: moving slot 0 to RIGHT_MID finds slot 1, gives it RIGHT_TOP, then
  // sets slot 0 to RIGHT_MID.
  const int32_t displaced = get_slot_index_using_pos_type(in_pos_type);
  if (displaced >= 0) {
    soldier_equip_info_item* other = get_item(displaced);
    other->set_pos_type(item->pos_type());
    // The server keeps cells for filled slots only.
    if (in_is_send && other->inventory_index() >= 0)
      soldier_equip_connect_mgr::instance().pos_set(scene_index_, hero_index_, displaced, other->pos_type());
  }
  item->set_pos_type(in_pos_type);
  if (in_is_send) soldier_equip_connect_mgr::instance().pos_set(scene_index_, hero_index_, in_slot, in_pos_type);
  return true;
}

void soldier_equip_info::reset() {
  // Only the soldiers go; the cells stay, so a later equip_set() finds the slot where it stood.
  for (int32_t slot : index_list()) get_item(slot)->set_inventory_index(-1);
}

bool soldier_equip_info::check_exception(ns_team::team_enum::team_type in_team) {
  bool changed = false;
  for (int32_t slot : index_list()) {
    soldier_equip_info_item* item = get_item(slot);
    // Empty slots are skipped first, so they neither cost an ownership lookup nor count as a
    // change.
    if (item->inventory_index() < 0 || is_owned_soldier(in_team, item->inventory_index())) continue;
    changed |= item->set_inventory_index(-1);
  }
  return changed;
}

soldier_equip_info* soldier_equip_dungeon_info::get_item(int32_t in_hero, bool in_is_add) {
  if (soldier_equip_info* found = get_item(in_hero)) return found;
  // The slot count test keeps out records without slots, in which no soldier could ever be placed.
  if (in_hero == -1 || !in_is_add || slot_count_ < 1) return nullptr;
  auto record = std::make_shared<soldier_equip_info>(scene_index_, in_hero, slot_count_);
  // The raw pointer is taken before the move empties the local shared_ptr; the object itself stays
  // put and is then owned by the map.
  soldier_equip_info* out = record.get();
  items_.add(in_hero, std::move(record));
  return out;
}

soldier_equip_info* soldier_equip_dungeon_info::get_item(int32_t in_hero) const {
  if (in_hero == -1) return nullptr;
  const auto* found = items_.find_item(in_hero);
  return found ? found->get() : nullptr;
}

soldier_equip_info* soldier_equip_dungeon_info::get_item_using_inventory_index(int32_t in_inventory_index) const {
  const int32_t hero = get_hero_index(in_inventory_index);
  return hero == -1 ? nullptr : get_item(hero);
}

int32_t soldier_equip_dungeon_info::get_hero_index(int32_t in_inventory_index) const {
  // Same guard as in the hero record: -1 marks an empty slot, not a soldier to look for.
  if (in_inventory_index < 0) return -1;
  for (int32_t hero : index_list())
    if (get_item(hero)->is_equipped(in_inventory_index)) return hero;
  return -1;
}

bool soldier_equip_dungeon_info::check_exception(ns_team::team_enum::team_type in_team) {
  bool changed = false;
  // A copy, because remove_item() alters the container whose index list would otherwise be walked
  // by reference. A hero no longer owned loses the whole record, so its slots need no check of
  // their own.
  const std::vector<int32_t> heroes = index_list();
  for (int32_t hero : heroes) {
    if (!is_owned_hero(in_team, hero))
      changed |= remove_item(hero);
    else
      changed |= get_item(hero)->check_exception(in_team);
  }
  return changed;
}

}  // namespace ns_soldier_equip
