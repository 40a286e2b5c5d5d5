#pragma once
// Which owned soldier stands in which slot of which hero, on which cell, in
// each battle scene, for one side. The player's store lets a soldier stand
// in one slot per scene, checks the slot rule with notices and reports
// changes; the opponent's store takes what the arena answer says.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/data_struct.h"
#include "frame/shared_enums.h"
#include "heroes/soldier_equip_info.h"

namespace ns_soldier_equip {

class soldier_equip_info_mgr {
 public:
  using team_type = ns_team::team_enum::team_type;
  using pos_type = soldier_equip_enum::pos_type;

  virtual ~soldier_equip_info_mgr() = default;
  soldier_equip_info_mgr(const soldier_equip_info_mgr&) = delete;
  soldier_equip_info_mgr& operator=(const soldier_equip_info_mgr&) = delete;

  // The opponent's store for ENEMY_TEAM, the player's for any other value.
  static soldier_equip_info_mgr& get_info_mgr(int32_t in_team);

  // One empty record per battle scene of the scene manager.
  void init();
  virtual bool reset();
  virtual bool save();
  virtual bool is_enable_equip(int32_t in_scene, int32_t in_hero, int32_t in_slot, int32_t in_inventory_index) const;

  void reset_item(int32_t in_scene);
  soldier_equip_dungeon_info* get_item(int32_t in_scene) const;
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  team_type team() const { return team_; }

  soldier_equip_info* get_equip_info(int32_t in_scene, int32_t in_hero, bool in_is_add) const;
  // One server row: no rule, buff, event, save or request.
  bool load_from_server(int32_t in_scene, int32_t in_hero, int32_t in_slot, int32_t in_inventory_index,
                        int32_t in_pos_type);
  bool equip_set(int32_t in_scene, int32_t in_hero, int32_t in_slot, int32_t in_inventory_index, bool in_is_save,
                 bool in_is_send_server, bool in_is_show_notice);
  bool pos_set(int32_t in_scene, int32_t in_hero, int32_t in_slot, pos_type in_pos_type, bool in_is_save);
  // Empties the soldier's slot in every scene (a sale); true even when it stood nowhere.
  bool unequip_all(int32_t in_inventory_index, bool in_is_send_server);

  int32_t get_equipped_scene_index(int32_t in_inventory_index) const;
  int32_t get_hero_index(int32_t in_inventory_index) const;
  int32_t get_hero_index(int32_t in_scene, int32_t in_inventory_index) const;
  int32_t get_inventory_index(int32_t in_scene, int32_t in_hero, int32_t in_slot) const;
  bool is_equipped(int32_t in_inventory_index) const { return get_equipped_scene_index(in_inventory_index) != -1; }
  bool is_equipped(int32_t in_scene, int32_t in_inventory_index) const;
  // "{hero}({scene})" of the first scene the soldier stands in, coloured; empty when nowhere.
  std::string str_equipped_info(int32_t in_inventory_index, std::string_view in_str_color) const;

  // Rebuilds the SOLDIER part of the team-wide buffs; without force only for
  // the current party scene.
  bool refresh_global_buff(bool in_is_force, int32_t in_scene) const;
  bool show_equip_notice(int32_t in_inventory_index, bool in_is_placed) const;
  // Drops heroes and soldiers this side no longer owns; true (and saved) when anything changed.
  bool check_exception();

 protected:
  explicit soldier_equip_info_mgr(team_type in_team) : team_(in_team) {}

 private:
  data_struct<int32_t, std::shared_ptr<soldier_equip_dungeon_info>> items_;
  team_type team_;
};

class soldier_equip_info_mgr_my final : public soldier_equip_info_mgr {
 public:
  static soldier_equip_info_mgr_my& instance();
  bool is_enable_equip(int32_t in_scene, int32_t in_hero, int32_t in_slot, int32_t in_inventory_index) const override;

 private:
  soldier_equip_info_mgr_my() : soldier_equip_info_mgr(ns_team::team_enum::MY_TEAM) { init(); }
};

class soldier_equip_info_mgr_enemy final : public soldier_equip_info_mgr {
 public:
  static soldier_equip_info_mgr_enemy& instance();

 private:
  soldier_equip_info_mgr_enemy() : soldier_equip_info_mgr(ns_team::team_enum::ENEMY_TEAM) { init(); }
};

}  // namespace ns_soldier_equip
