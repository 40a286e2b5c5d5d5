#pragma once
// What one hero wears in one battle scene (four slots, WEAPON to NECKLACE,
// each an owned-item inventory index or -1), and every hero's record of one
// scene, made on demand.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"
#include "frame/encrypt_obj.h"

namespace ns_equipment_equip {

class equipment_equip_info {
 public:
  equipment_equip_info();
  // A copy of another record (screens preview a change on it).
  explicit equipment_equip_info(const equipment_equip_info& in_other);
  equipment_equip_info& operator=(const equipment_equip_info&) = delete;

  encrypt_obj_int* get_item(int32_t in_type) const;
  int32_t get_inventory_index(int32_t in_type) const;
  // -1 empties the slot; false for a missing slot.
  bool equip_set(int32_t in_type, int32_t in_inventory_index);
  int32_t get_type(int32_t in_inventory_index) const;
  bool is_equipped(int32_t in_inventory_index) const { return get_type(in_inventory_index) != -1; }
  bool is_equipped(int32_t in_type, int32_t in_inventory_index) const;
  void reset();
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }

 private:
  data_struct<int32_t, std::shared_ptr<encrypt_obj_int>> items_;
};

class equipment_equip_dungeon_info {
 public:
  // Null for hero -1; with `in_is_add`, a missing hero gets an empty record.
  equipment_equip_info* get_item(int32_t in_hero, bool in_is_add);
  const equipment_equip_info* get_item(int32_t in_hero) const;
  equipment_equip_info* add_item(int32_t in_hero);
  // The first hero record (in hero key order) wearing the index in any slot.
  equipment_equip_info* get_item_using_inventory_index(int32_t in_inventory_index) const;
  int32_t get_hero_index(int32_t in_inventory_index) const;
  bool is_equipped(int32_t in_inventory_index) const { return get_hero_index(in_inventory_index) != -1; }
  // Empties that slot wherever it holds the index; true when one changed.
  bool unequip_all(int32_t in_type, int32_t in_inventory_index);
  void reset() { items_.reset(); }
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }

 private:
  data_struct<int32_t, std::shared_ptr<equipment_equip_info>> items_;
};

}  // namespace ns_equipment_equip
