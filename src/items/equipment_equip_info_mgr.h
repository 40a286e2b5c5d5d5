#pragma once
// Which owned item each hero wears in each battle scene, for one side. The
// player's store allows an item on one hero per scene and rebuilds the
// EQUIPMENT part of the team-wide buffs for the current party scene; the
// opponent's store takes what the arena answer says and builds no buffs.
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/save_data_enum.h"
#include "items/equipment_equip_info.h"
#include "items/scene_store_base.h"

namespace ns_equipment_equip {

class equipment_equip_info_mgr
    : public ns_items::scene_store_base<equipment_equip_dungeon_info, ns_save_data::save_data_enum::EQUIPMENT_EQUIP> {
 public:
  // The opponent's store for ENEMY_TEAM, the player's for any other value.
  static equipment_equip_info_mgr& get_info_mgr(int32_t in_team);

  void reset_item(int32_t in_scene);
  equipment_equip_info* get_equip_info(int32_t in_scene, int32_t in_hero, bool in_is_add) const;
  // One server row: no rule, buff, save or request.
  bool load_from_server(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index);
  bool equip_set(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index,
                 bool in_is_send_server);

  int32_t get_inventory_index(int32_t in_scene, int32_t in_hero, int32_t in_type) const;
  int32_t get_equipped_scene_index(int32_t in_inventory_index) const;
  int32_t get_hero_index(int32_t in_inventory_index) const;
  // Scene -1 asks the first scene the item is worn in.
  int32_t get_hero_index(int32_t in_scene, int32_t in_inventory_index) const;
  bool is_equipped(int32_t in_inventory_index) const { return get_equipped_scene_index(in_inventory_index) != -1; }
  bool is_equipped(int32_t in_scene, int32_t in_inventory_index) const;
  bool is_equipped(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index) const;
  // Takes the item off everywhere; true when anything changed.
  bool unequip_all(int32_t in_type, int32_t in_inventory_index, bool in_is_save);
  // "{hero}({scene})" of the first scene the item is worn in, coloured; empty when not worn.
  std::string str_equipped_info(int32_t in_inventory_index, std::string_view in_str_color) const;

  virtual bool is_enable_equip(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index) const;
  virtual bool refresh_global_buff(int32_t in_scene) = 0;

 protected:
  explicit equipment_equip_info_mgr(team_type in_team) : scene_store_base(in_team) {}
  record_ptr make_record(int32_t) const override { return std::make_shared<equipment_equip_dungeon_info>(); }
};

class equipment_equip_info_mgr_my final : public equipment_equip_info_mgr {
 public:
  static equipment_equip_info_mgr_my& instance();
  bool is_enable_equip(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index) const override;
  bool refresh_global_buff(int32_t in_scene) override;

 private:
  equipment_equip_info_mgr_my() : equipment_equip_info_mgr(ns_team::team_enum::MY_TEAM) { init(); }
};

class equipment_equip_info_mgr_enemy final : public equipment_equip_info_mgr {
 public:
  static equipment_equip_info_mgr_enemy& instance();
  // The opponent's equipment buffs are built with the opponent's side.
  bool refresh_global_buff(int32_t) override { return false; }

 private:
  equipment_equip_info_mgr_enemy() : equipment_equip_info_mgr(ns_team::team_enum::ENEMY_TEAM) { init(); }
};

}  // namespace ns_equipment_equip
