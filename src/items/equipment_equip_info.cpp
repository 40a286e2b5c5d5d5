/*
 * Implements the two inner levels of the wear store: a hero's slots, and the heroes of a scene. A
 * record creates its slots once and afterwards only rewrites their values, through protected
 * holders; hero records appear when first asked for with the add flag. Searches by inventory index
 * walk the keys in list order and stop at the first hit. An empty slot holds -1, so a negative
 * index is turned away before any search.
 */
#include "items/equipment_equip_info.h"

#include "items/equipment_enum.h"
#include "items/protected_int_cache.h"

namespace ns_equipment_equip {

namespace {

using equipment_type = ns_equipment::equipment_enum::type;

// END is 4, which gives the keys 0 to 3.
constexpr int32_t SLOT_COUNT = static_cast<int32_t>(equipment_type::END);

}  // namespace

// Every slot exists from the start, so a null from `get_item` means an invalid type and not an
// empty slot.
equipment_equip_info::equipment_equip_info() {
  for (int32_t type = 0; type < SLOT_COUNT; ++type)
    items_.add(type, std::make_shared<encrypt_obj_int>(ns_items::protected_int(-1)));
}

// Each slot gets a new holder built from the other's. Copying the shared pointers instead would
// make a change on the copy show up in the original.
equipment_equip_info::equipment_equip_info(const equipment_equip_info& in_other) {
  for (int32_t type : in_other.index_list())
    items_.add(type, std::make_shared<encrypt_obj_int>(*in_other.get_item(type)));
}

encrypt_obj_int* equipment_equip_info::get_item(int32_t in_type) const {
  if (in_type < 0) return nullptr;
  const auto* found = items_.find_item(in_type);
  return found ? found->get() : nullptr;
}

// Returns -1 both for an empty slot and for an unknown type; only `get_item` tells them apart.
int32_t equipment_equip_info::get_inventory_index(int32_t in_type) const {
  const encrypt_obj_int* holder = get_item(in_type);
  return holder ? holder->get_value() : -1;
}

bool equipment_equip_info::equip_set(int32_t in_type, int32_t in_inventory_index) {
  encrypt_obj_int* holder = get_item(in_type);
  // Any negative index is stored as -1, so -5 also ends up as the one empty value the searches
  // expect.
  return holder && ns_items::write_protected(*holder, in_inventory_index < 0 ? -1 : in_inventory_index);
}

int32_t equipment_equip_info::get_type(int32_t in_inventory_index) const {
  // Without this test a search for -1 would match the first empty slot and report it as worn.
  if (in_inventory_index < 0) return -1;
  for (int32_t type : index_list())
    if (get_inventory_index(type) == in_inventory_index) return type;
  return -1;
}

bool equipment_equip_info::is_equipped(int32_t in_type, int32_t in_inventory_index) const {
  return in_inventory_index >= 0 && get_item(in_type) && get_inventory_index(in_type) == in_inventory_index;
}

void equipment_equip_info::reset() {
  for (int32_t type : index_list()) ns_items::write_protected(*get_item(type), -1);
}

// Only a lookup with `in_is_add` creates a record; a plain query leaves the hero list unchanged.
equipment_equip_info* equipment_equip_dungeon_info::get_item(int32_t in_hero, bool in_is_add) {
  if (in_hero == -1) return nullptr;
  if (const auto* found = items_.find_item(in_hero)) return found->get();
  return in_is_add ? add_item(in_hero) : nullptr;
}

const equipment_equip_info* equipment_equip_dungeon_info::get_item(int32_t in_hero) const {
  if (in_hero == -1) return nullptr;
  const auto* found = items_.find_item(in_hero);
  return found ? found->get() : nullptr;
}

equipment_equip_info* equipment_equip_dungeon_info::add_item(int32_t in_hero) {
  if (in_hero == -1) return nullptr;
  auto record = std::make_shared<equipment_equip_info>();
  // Taken before the move, because `record` is null afterwards. The scene's map owns the record,
  // so callers must not delete the pointer.
  equipment_equip_info* out = record.get();
  items_.add(in_hero, std::move(record));
  return out;
}

equipment_equip_info* equipment_equip_dungeon_info::get_item_using_inventory_index(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return nullptr;
  for (int32_t hero : index_list()) {
    equipment_equip_info* record = items_.find_item(hero)->get();
    if (record->is_equipped(in_inventory_index)) return record;
  }
  return nullptr;
}

int32_t equipment_equip_dungeon_info::get_hero_index(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return -1;
  for (int32_t hero : index_list())
    if (items_.find_item(hero)->get()->is_equipped(in_inventory_index)) return hero;
  return -1;
}

bool equipment_equip_dungeon_info::unequip_all(int32_t in_type, int32_t in_inventory_index) {
  if (in_type == -1 || in_inventory_index < 0) return false;
  bool changed = false;
  for (int32_t hero : index_list()) {
    equipment_equip_info* record = items_.find_item(hero)->get();
    // Only the slot of the given type is emptied. With type 2 and index 17, a hero holding 17 in
    // slot 2 loses it, while other slots and other indices stay. The loop does not stop at the
    // first hit, so several heroes can be cleared in one call.
    if (record->is_equipped(in_type, in_inventory_index)) changed |= record->equip_set(in_type, -1);
  }
  return changed;
}

}  // namespace ns_equipment_equip
