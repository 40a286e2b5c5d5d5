#pragma once
// A team's card decks: for every battle scene but the guild monster battle,
// its numbered sets (2 in the arena, 1 in the guild battle, 5 elsewhere) of
// five-slot decks with a current set. The player's store rebuilds the CARD
// buffs after a change and reports it; the opponent's store does neither.
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/save_data_enum.h"
#include "items/card_equip_info.h"
#include "items/scene_store_base.h"

namespace ns_card_equip {

class card_equip_info_mgr : public ns_items::scene_store_base<card_equip_dungeon_info, ns_save_data::save_data_enum::CARD_EQUIP> {
 public:
  static card_equip_info_mgr& get_info_mgr(team_type in_team);
  static int32_t set_count_of(int32_t in_scene);

  // Empties every deck and puts every scene back on set 0; the records are
  // made again only when the store has none (the same result as `init`).
  bool reset() override;
  bool reset_item(int32_t in_scene);
  card_equip_info* get_equip_info(int32_t in_scene, int32_t in_set) const;
  int32_t get_inventory_index(int32_t in_scene, int32_t in_set, int32_t in_slot) const;
  int32_t get_current_set_index(int32_t in_scene) const;
  bool set_current_set_index(int32_t in_scene, int32_t in_set, bool in_is_send_server);

  bool equip_set(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_inventory_index,
                 bool in_is_send_server, bool in_is_show_fail_notice);
  bool equip_set(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_inventory_index,
                 bool in_is_send_server, bool in_is_show_fail_notice, change_list* io_list);
  bool chekc_equip_set_enable(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_inventory_index,
                              bool in_need_notice) const;
  card_equip_enum::reset_result reset_slot(int32_t in_scene, int32_t in_inventory_index, bool in_is_send_server);
  bool unequip_all(int32_t in_inventory_index);

  bool is_equipped(int32_t in_scene, int32_t in_set, int32_t in_inventory_index) const;
  bool is_equipped(int32_t in_scene, int32_t in_inventory_index) const;
  bool is_equipped(int32_t in_inventory_index) const;
  int32_t get_equipped_scene_index(int32_t in_inventory_index) const;
  std::string str_equipped_info(int32_t in_inventory_index, std::string_view in_str_color) const;

  // The current party scene and its current set.
  bool refresh_global_buff(bool in_is_force);
  virtual bool refresh_global_buff(bool in_is_force, int32_t in_scene, int32_t in_set) = 0;

 protected:
  explicit card_equip_info_mgr(team_type in_team) : scene_store_base(in_team) {}
  record_ptr make_record(int32_t in_scene) const override;

 private:
  const card_equip_info* deck_for(int32_t in_scene, int32_t in_set, int32_t in_slot) const;
};

class card_equip_info_mgr_my final : public card_equip_info_mgr {
 public:
  static card_equip_info_mgr_my& instance();
  bool refresh_global_buff(bool in_is_force, int32_t in_scene, int32_t in_set) override;
  using card_equip_info_mgr::refresh_global_buff;

 private:
  card_equip_info_mgr_my() : card_equip_info_mgr(ns_team::team_enum::MY_TEAM) { init(); }
};

class card_equip_info_mgr_enemy final : public card_equip_info_mgr {
 public:
  static card_equip_info_mgr_enemy& instance();
  bool refresh_global_buff(bool, int32_t, int32_t) override { return false; }
  using card_equip_info_mgr::refresh_global_buff;

 private:
  card_equip_info_mgr_enemy() : card_equip_info_mgr(ns_team::team_enum::ENEMY_TEAM) { init(); }
};

}  // namespace ns_card_equip
