#pragma once
// The one entry point through which screens, parties, battles and rewards
// reach soldiers: table queries, pictures and template paths, the five
// soldier events, the popup openers, the checks before a sale, the
// inventory-full test, and the rule objects (level up by gold, buying,
// selling, team-wide buffs, the warning, the texts) it passes calls to.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "frame/multicast_event.h"
#include "heroes/soldier_enum.h"
#include "heroes/soldier_info.h"
#include "ui/popup_enum.h"

namespace ns_unit::soldier {

class soldier_data;
class util_level_up;
class util_str;
class util_warning;

class soldier_mgr {
 public:
  static soldier_mgr& instance();
  ~soldier_mgr();

  std::shared_ptr<soldier_data> get_data(int32_t in_index) const;
  // 70 for SPECIAL, else by depth: 50 for 1, 70 for 2, 30 otherwise.
  static int32_t get_max_lv(int32_t in_job_tree_index, soldier_enum::type in_type);
  int32_t get_max_lv(int32_t in_soldier_index) const;
  bool is_tanker(int32_t in_soldier_index) const;
  // Whether the row's base stat names a skill.
  static bool has_skill(const soldier_data* in_row);
  // The kind's portrait from the soldier atlas; none for -1.
  engine::sprite_ptr get_pic(int32_t in_soldier_index) const;
  // "prefab/unit/soldier/ui/{file}"; empty without a row or file name.
  std::string get_ui_path(int32_t in_soldier_index) const;
  static std::string get_ui_path(const std::string& in_filename);

  multicast_event<void(int32_t)> event_buy_complete;       // soldier kind
  multicast_event<void(int32_t)> event_select;             // inventory index
  multicast_event<void(int32_t)> event_refresh_item;       // inventory index
  multicast_event<void()> event_refresh;
  multicast_event<void()> event_inventory_refresh;

  // Each: true when a handler ran.
  bool dispatch_buy_complete(int32_t in_soldier_index) const { return event_buy_complete.dispatch(in_soldier_index); }
  bool dispatch_select(int32_t in_inventory_index) const { return event_select.dispatch(in_inventory_index); }
  // Nothing raised for a negative index (the unit manager's refresh of all).
  bool dispatch_refresh_item(int32_t in_inventory_index) const;
  bool dispatch_refresh() const { return event_refresh.dispatch(); }
  bool dispatch_inventory_refresh() const { return event_inventory_refresh.dispatch(); }

  // Whether the hero holding the soldier in that scene stands in the scene's current party.
  bool is_party(int32_t in_scene_index, int32_t in_team, int32_t in_inventory_index) const;
  // Adds a soldier of that kind for nothing (saved, forced); true when added.
  bool pick_test(soldier_enum::index in_soldier_index) const;

  // Popup openers: false when refused or the popup is not registered.
  bool show_overview_have(int32_t in_inventory_index) const;
  // The overview with ranges for a NORMAL kind when asked, the plain one otherwise.
  bool show_overview(int32_t in_soldier_index, int32_t in_lv, int32_t in_team, bool in_is_show_random_range) const;
  bool show_manage(int32_t in_scene_index, int32_t in_type, ns_popup::popup_enum::layer in_layer) const;
  bool show_replace(int32_t in_scene_index, int32_t in_hero_index, int32_t in_slot_index, int32_t in_pos_type,
                    int32_t in_type) const;
  bool show_pos_popup(int32_t in_scene_index, int32_t in_hero_index, int32_t in_slot_index) const;
  // Only for an owned soldier that is neither locked nor SPECIAL.
  bool show_sell(int32_t in_inventory_index) const;
  bool show_select_sell() const;

  // A locked soldier opens the unlock-first popup and answers false.
  bool check_lock_for_action(const soldier_info* in_soldier) const;
  bool check_lock_for_action(int32_t in_inventory_index) const;
  // A SPECIAL soldier opens the may-not-sell popup and answers false.
  bool check_unique_for_remove(const soldier_info* in_soldier) const;
  bool check_unique_for_remove(int32_t in_inventory_index) const;
  // Whether the player's inventory cannot take that many more (0: is it
  // full now); when full, the popup offers the soldier management screen.
  bool check_inventory_max(int32_t in_add_count, bool in_is_show_popup) const;
  bool show_inventory_max_popup() const;

  // The SOLDIER part of the team-wide buffs of my side in the party screens' current battle scene.
  int32_t refresh_global_buff(bool in_need_dispatch, bool in_need_force, bool in_use_unit_id) const;
  // The SOLDIER part of the team-wide buffs of that scene and team.
  int32_t refresh_global_buff(int32_t in_scene_index, int32_t in_team, bool in_need_dispatch, bool in_need_force,
                              bool in_use_unit_id) const;

  bool level_up_using_gold(int32_t in_inventory_index) const;
  // Job change and transcendence (util_job_change, util_transcedence).
  bool job_change(int32_t in_inventory_index, soldier_enum::index in_target_soldier_index) const;
  bool show_job_change_confirm_popup(int32_t in_inventory_index, soldier_enum::index in_target_soldier_index) const;
  // Whether the first job of the row's tree has a next job.
  bool has_job_change(const soldier_data* in_row) const;
  bool transcedence(int32_t in_inventory_index) const;
  bool is_transcedence_enable(int32_t in_soldier_index) const;
  util_level_up* level_up() const { return util_level_up_.get(); }
  // UNKNOWN 0, OK 1 or SOLDIER_ENABLE 7 (the party warning values).
  int32_t check_warning(int32_t in_scene_index, int32_t in_stage_index) const;
  bool check_warning_hero(int32_t in_scene_index, int32_t in_hero_index) const;

  // Texts (util_str); empty for a missing row or soldier.
  std::string str_name(int32_t in_soldier_index) const;
  std::string str_name_with_lv(const soldier_data* in_row, int32_t in_lv) const;
  std::string str_type(int32_t in_type) const;
  std::string str_type_brief(int32_t in_type) const;
  std::string str_sub_type(int32_t in_sub_type) const;
  std::string str_type_detail(const soldier_data* in_row, bool in_is_include_type) const;
  std::string str_type_using_slot(int32_t in_slot_index) const;
  std::string str_lv_info(const soldier_info* in_soldier) const;
  std::string str_lv_info(int32_t in_soldier_index, int32_t in_lv, int32_t in_max_lv,
                          int32_t in_transcedence_lv) const;

 private:
  soldier_mgr();

  std::unique_ptr<util_level_up> util_level_up_;
  std::unique_ptr<util_warning> util_warning_;
  std::unique_ptr<util_str> util_str_;
};

}  // namespace ns_unit::soldier
