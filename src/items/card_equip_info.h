#pragma once
// One deck of five card slots (slot 4 for the monster card only) with its
// placement rule, the deck of a battle scene that records its changes, and
// the numbered sets of one scene.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"
#include "frame/encrypt_obj.h"
#include "frame/shared_enums.h"
#include "items/card_equip_enum.h"

namespace ns_card_equip {

using change_list = std::vector<card_equip_data>;
using equip_result = card_equip_enum::equip_result;

class card_equip_info_abstract {
 public:
  using team_type = ns_team::team_enum::team_type;

  virtual ~card_equip_info_abstract() = default;

  void init(int32_t in_slot_count);
  // `in_is_enable_check` makes a dry run that changes nothing.
  virtual equip_result equip_set(int32_t in_slot, int32_t in_inventory_index, bool in_is_enable_check,
                                 change_list* io_list);
  virtual bool exchange(int32_t in_dest_slot, int32_t in_src_inventory_index, bool in_is_enable_check,
                        change_list* io_list);
  bool reset();

  encrypt_obj_int* get_item(int32_t in_slot) const;
  int32_t get_inventory_index(int32_t in_slot) const;
  int32_t get_slot_index(int32_t in_inventory_index) const;
  bool is_equipped(int32_t in_inventory_index) const { return get_slot_index(in_inventory_index) >= 0; }
  bool is_improper_slot(int32_t in_slot, int32_t in_inventory_index) const;
  bool is_equipped_same_card(int32_t in_inventory_index, int32_t in_except_slot) const;
  std::vector<int32_t> index_list() const;
  bool is_full_monster_card() const;
  bool is_full_normal_card() const;
  bool is_full() const { return is_full_monster_card() && is_full_normal_card(); }
  team_type team() const { return team_; }

 protected:
  explicit card_equip_info_abstract(team_type in_team) : team_(in_team) {}

 private:
  team_type team_ = ns_team::team_enum::NONE;
  std::unique_ptr<data_struct<int32_t, std::shared_ptr<encrypt_obj_int>>> items_;
};

// A deck of a battle scene: reports every changed slot in the change list
// (an exchange: the target first).
class card_equip_info : public card_equip_info_abstract {
 public:
  card_equip_info(team_type in_team, int32_t in_scene, int32_t in_set, int32_t in_slot_count);

  equip_result equip_set(int32_t in_slot, int32_t in_inventory_index, bool in_is_enable_check,
                         change_list* io_list) override;
  bool exchange(int32_t in_dest_slot, int32_t in_src_inventory_index, bool in_is_enable_check,
                change_list* io_list) override;

  int32_t scene_index() const { return scene_index_; }
  int32_t set_index() const { return set_index_; }

 private:
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
};

// The numbered decks of one scene and its current set.
class card_equip_dungeon_info {
 public:
  using team_type = ns_team::team_enum::team_type;

  card_equip_dungeon_info(team_type in_team, int32_t in_scene, int32_t in_set_count, int32_t in_slot_count);

  void reset();
  // The set's deck; the current set's for a negative set; null when missing.
  card_equip_info* get_item(int32_t in_set) const;
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  int32_t get_set_index(int32_t in_inventory_index) const;
  bool is_equipped(int32_t in_inventory_index) const { return get_set_index(in_inventory_index) >= 0; }
  bool unequip_all(int32_t in_inventory_index);
  int32_t current_set_index() const { return current_set_index_; }
  void set_current_set_index(int32_t in_set) {
    if (in_set >= 0 && items_.has_item(in_set)) current_set_index_ = in_set;
  }

 private:
  data_struct<int32_t, std::shared_ptr<card_equip_info>> items_;
  int32_t current_set_index_ = 0;
};

}  // namespace ns_card_equip
