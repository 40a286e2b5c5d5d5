#pragma once
// Which owned soldier stands in each of one hero's three slots in one battle
// scene, and on which cell around the hero; and every hero's record of one
// scene, made on demand. Slots keep their cells when emptied, and the cells
// of one hero's slots stay distinct: moving onto a taken cell swaps.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"
#include "frame/encrypt_obj.h"
#include "frame/shared_enums.h"
#include "heroes/soldier_equip_enum.h"

namespace ns_soldier_equip {

class soldier_equip_info_item {
 public:
  explicit soldier_equip_info_item(soldier_equip_enum::pos_type in_pos_type);

  int32_t inventory_index() const { return inventory_index_e_.get_value(); }
  // -1 empties; false (unchanged) for a tampered holder.
  bool set_inventory_index(int32_t in_inventory_index);
  soldier_equip_enum::pos_type pos_type() const { return pos_type_; }
  void set_pos_type(soldier_equip_enum::pos_type in_pos_type) { pos_type_ = in_pos_type; }

 private:
  encrypt_obj_int inventory_index_e_;
  soldier_equip_enum::pos_type pos_type_;
};

class soldier_equip_info {
 public:
  using pos_type = soldier_equip_enum::pos_type;

  soldier_equip_info(int32_t in_scene_index, int32_t in_hero_index, int32_t in_slot_count);

  soldier_equip_info_item* get_item(int32_t in_slot) const;
  soldier_equip_info_item* get_item_using_pos_type(pos_type in_pos_type) const;
  int32_t get_inventory_index(int32_t in_slot) const;
  bool equip_set(int32_t in_slot, int32_t in_inventory_index);
  int32_t get_slot_index(int32_t in_inventory_index) const;
  int32_t get_slot_index_using_pos_type(pos_type in_pos_type) const;
  int32_t get_pos_type(int32_t in_slot) const;
  int32_t get_pos_type_using_inventory_index(int32_t in_inventory_index) const;
  bool is_equipped(int32_t in_inventory_index) const { return get_slot_index(in_inventory_index) >= 0; }
  // Moves the slot to the cell; a slot already there takes the old cell.
  // With `in_is_send`, reports the displaced slot first (only when it holds a
  // soldier), then the moved one. False for a missing slot or its own cell.
  bool pos_type_set(int32_t in_slot, pos_type in_pos_type, bool in_is_send);
  void reset();
  int32_t slot_count() const { return items_.count(); }
  int32_t hero_index() const { return hero_index_; }
  int32_t scene_index() const { return scene_index_; }
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  // Empties every slot whose soldier that side no longer owns; true when one changed.
  bool check_exception(ns_team::team_enum::team_type in_team);

  static pos_type default_pos_type(int32_t in_slot);

 private:
  data_struct<int32_t, std::shared_ptr<soldier_equip_info_item>> items_;
  int32_t scene_index_;
  int32_t hero_index_;
};

class soldier_equip_dungeon_info {
 public:
  soldier_equip_dungeon_info(int32_t in_scene_index, int32_t in_slot_count)
      : slot_count_(in_slot_count), scene_index_(in_scene_index) {}

  // Null for hero -1; with `in_is_add`, a missing hero gets an empty record
  // (none while the slot count is below 1).
  soldier_equip_info* get_item(int32_t in_hero, bool in_is_add);
  soldier_equip_info* get_item(int32_t in_hero) const;
  // The first hero record (in insertion order) holding the soldier.
  soldier_equip_info* get_item_using_inventory_index(int32_t in_inventory_index) const;
  int32_t get_hero_index(int32_t in_inventory_index) const;
  bool is_equipped(int32_t in_inventory_index) const { return get_hero_index(in_inventory_index) != -1; }
  bool remove_item(int32_t in_hero) { return items_.remove(in_hero) == 1; }
  void reset() { items_.reset(); }
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  int32_t scene_index() const { return scene_index_; }
  // Drops the records of heroes that side no longer owns and empties slots
  // of soldiers it no longer owns; true when anything changed.
  bool check_exception(ns_team::team_enum::team_type in_team);

 private:
  data_struct<int32_t, std::shared_ptr<soldier_equip_info>> items_;
  int32_t slot_count_;
  int32_t scene_index_;
};

}  // namespace ns_soldier_equip
