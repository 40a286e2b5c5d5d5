#pragma once
// ns_equipment::equipment_mgr: the one entry point through which screens and
// other subsystems use equipment: table lookups, pictures, pick kinds, the
// checks before a sale or disassembly, the inventory-full popup, new flags,
// the ten events and one opener per equipment popup. Picks go to util_pick;
// wearing, texts, buffs, suitability, warnings and sorting to the helpers of
// equipment_utils.h, answered neutrally while those are absent.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/unit_stat_data.h"
#include "engine/sprite.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"
#include "items/equipment_utils.h"
#include "ui/pic_enums.h"

namespace ns_equipment {

class equipment_info;
class equipment_data;
class equipment_base_data;
class equipment_hidden_data;
class equipment_deck_data;
class equipment_set_data;
class util_pick;
class util_stat;

struct symbol_pos {
  float x = 0.0f;
  float y = 0.0f;
};

class equipment_mgr {
 public:
  using info_ptr = std::shared_ptr<equipment_info>;
  using result = logic::enums::result;

  static equipment_mgr& instance();
  ~equipment_mgr();

  // --- events ---
  multicast_event<void(int32_t, int32_t)> event_select;  // equipment type, inventory index
  multicast_event<void(int32_t)> event_select_not_have;  // equipment index
  multicast_event<void(int32_t)> event_deck_select;      // recipe index
  multicast_event<void(int32_t)> event_item_refresh;     // inventory index
  multicast_event<void()> event_refresh;
  multicast_event<void(int32_t)> event_refresh_free;     // pick type
  multicast_event<void(int32_t, int32_t, bool)> event_pick;  // equipment index, pick type, free
  multicast_event<void()> event_inventory_refresh;
  multicast_event<void()> event_item_unselect;
  multicast_event<void()> event_select_changed;
  // 1 when someone heard it; 0, nothing raised, for the refused arguments.
  int dispatch_select(int32_t in_type, int32_t in_inventory_index);
  int dispatch_select_not_have(int32_t in_equipment_index);
  int dispatch_deck_select(int32_t in_recipe_index);
  int dispatch_item_refresh(int32_t in_inventory_index);
  int dispatch_refresh();
  int dispatch_refresh_free(int32_t in_pick_type);
  int dispatch_pick(int32_t in_equipment_index, int32_t in_pick_type, bool in_is_free);
  int dispatch_inventory_refresh();
  int dispatch_item_unselect();
  int dispatch_select_changed();

  // --- lookups (none for a negative index or a missing row) ---
  std::shared_ptr<equipment_data> get_data(int32_t in_equipment_index) const;
  std::shared_ptr<equipment_base_data> get_base_data(int32_t in_base_index) const;
  std::shared_ptr<equipment_base_data> get_base_data_using_index(int32_t in_equipment_index) const;
  int32_t get_equipment_type_using_equipment_index(int32_t in_equipment_index) const;
  std::shared_ptr<equipment_hidden_data> get_hidden_data(int32_t in_hidden_index) const;
  std::shared_ptr<equipment_hidden_data> get_hidden_data_using_base_index(int32_t in_base_index) const;
  std::shared_ptr<equipment_deck_data> get_deck_data(int32_t in_recipe_index) const;
  std::shared_ptr<equipment_set_data> get_set_data(int32_t in_set_index) const;
  std::shared_ptr<equipment_set_data> get_set_data_using_equipment_index(int32_t in_equipment_index) const;

  // --- pictures ---
  engine::sprite_ptr get_pic(int32_t in_base_index) const;
  engine::sprite_ptr get_pic_using_equipment_index(int32_t in_equipment_index) const;
  static engine::sprite_ptr get_pic_symbol(int32_t in_grade);
  static symbol_pos get_symbol_pos(int32_t in_grade);
  static engine::sprite_ptr get_pic_slot_symbol(int32_t in_type, int32_t in_sub_type);

  // --- pick kinds: t from -1 (any type) to 3; -1 for anything else ---
  static int32_t get_pick_type_normal(int32_t in_type);
  static int32_t get_pick_type_above_b(int32_t in_type);
  static int32_t get_pick_type_above_a(int32_t in_type);
  static int32_t get_pick_type_select_b(int32_t in_type);
  static int32_t get_pick_type_select_a(int32_t in_type);
  static int32_t get_pick_type_premium(int32_t in_type);
  static int32_t get_pick_type_low(int32_t in_type);
  static int32_t get_equipment_type(int32_t in_pick_type);
  static int32_t get_grade(int32_t in_pick_type);

  // --- picks (util_pick) ---
  result pick_normal(int32_t in_type);
  result pick_normal_10(int32_t in_type);
  result pick_normal_free(int32_t in_type);
  result pick_premium_free(int32_t in_type);
  result pick_low_free(int32_t in_type);
  result pick_above_a_free(int32_t in_type);
  result pick_above_b_free(int32_t in_type);
  result pick_select_a_free(int32_t in_equipment_index, int32_t in_pick_type);
  result pick_select_b_free(int32_t in_equipment_index, int32_t in_pick_type);
  util_pick* get_util_pick() const { return util_pick_.get(); }

  // --- wearing and suitability (neutral without the helpers) ---
  int equip_set(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index, int32_t in_scene_index,
                bool in_show_notice, bool in_raise_events, bool in_send_server);
  int equip_set_after_check(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index,
                            int32_t in_scene_index);
  int equip_set_after_check_equipped(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index,
                                     int32_t in_scene_index);
  int equip_auto(int32_t in_scene_index, int32_t in_hero_index, bool in_include_unsuitable, bool in_empty_only,
                 bool in_after_process, std::vector<int32_t>* out_worn);
  int equip_auto(int32_t in_scene_index, const std::vector<int32_t>& in_heroes, bool in_include_unsuitable,
                 bool in_empty_only);
  // The wearing store's: the item off every hero in every scene; 1 when anything changed.
  int unequip_all(int32_t in_type, int32_t in_inventory_index, bool in_is_save);
  bool is_proper_type(int32_t in_team, int32_t in_inventory_index, int32_t in_hero_index) const;
  bool is_proper_type(const equipment_base_data* in_base, int32_t in_hero_index) const;
  int32_t get_weapon_sub_type(int32_t in_hero_index) const;
  // Whether the suitability helper is there (without it no penalty applies).
  bool knows_proper_type() const { return utils_.proper_type != nullptr; }
  bool show_proper_type_help_popup();

  // --- stats, buffs, texts, warnings, sorting ---
  std::optional<std::vector<ns_unit::stat_data>> stat_include_reinforcement_list(int32_t in_team,
                                                                                 int32_t in_inventory_index,
                                                                                 int32_t in_hero_index) const;
  std::optional<std::vector<ns_unit::stat_data>> stat_include_reinforcement_list(const equipment_info* in_item,
                                                                                 int32_t in_hero_index) const;
  int refresh_global_buff(bool in_raise_events, bool in_force, bool in_use_unit_id);
  int refresh_global_buff(int32_t in_scene_index, int32_t in_team, bool in_raise_events, bool in_force,
                          bool in_use_unit_id);
  std::string str_name(int32_t in_equipment_index) const;
  std::string str_grade(int32_t in_grade, bool in_add_grade_word) const;
  std::string str_pick_type(int32_t in_pick_type) const;
  std::string str_equipment(int32_t in_type) const;
  std::string str_reinforcement_lv(int32_t in_lv) const;
  std::string str_name_with_reinforcement_lv(const std::string& in_name, int32_t in_lv, bool in_is_add_lv0) const;
  std::string str_stat_min_max(const ns_unit::stat_minmax_data* in_range, bool in_is_using_sec_attack_speed,
                               bool in_is_using_percent_move_speed) const;
  std::string str_grade_type(int32_t in_grade, int32_t in_type, bool in_add_grade_word) const;
  std::string str_equipment(int32_t in_type, int32_t in_sub_type, bool in_is_empty_if_none) const;
  std::string str_disable_type(int32_t in_hero_type, bool in_add_line) const;
  std::string str_ability(const equipment_info* in_item, int32_t in_hero_index, int32_t in_team) const;
  std::string str_ability(const equipment_data* in_row, bool in_add_line) const;
  std::string str_stat_help(const equipment_data* in_row) const;
  // The item's first ability at its level for that hero, reduced when it does not suit; none without the helper.
  std::optional<ns_ability::ability_stat_data> get_ability(const equipment_info& in_item, int32_t in_hero_index) const;
  int check_warning(int32_t in_scene_index, int32_t in_stage_index);
  std::vector<info_ptr> sort_equipment(const std::vector<info_ptr>& in_list, int32_t in_scene_index,
                                       int32_t in_sort_type, int32_t in_team) const;

  // --- inventory ---
  // Always the player's store; n = 0: full already. With the flag, the popup too.
  int check_inventory_max(int32_t in_add_count, bool in_show_popup);
  bool show_inventory_max_popup();

  // --- checks before removal ---
  int check_lock_for_action(int32_t in_inventory_index);
  int check_lock_for_action(const equipment_info* in_item);
  int check_unique_for_remove(int32_t in_inventory_index, bool in_is_sell);
  int check_unique_for_remove(const equipment_info* in_item, bool in_is_sell);

  // --- notices and new flags ---
  bool noti_toggle_lock(bool in_is_lock);
  int set_new_false(equipment_info* in_item);
  int total_new_count() const;

  // --- popup openers: the popup manager's answer; 0 when a guard fails ---
  int show_manage(int32_t in_tab);
  int show_overview(int32_t in_equipment_index);
  int show_overview_set(int32_t in_equipment_index);
  int show_disassemble(int32_t in_inventory_index);
  int show_sell(int32_t in_inventory_index);
  int show_select_sell();
  int show_select_disassemble();
  int show_overview_have(int32_t in_inventory_index, int32_t in_team, bool in_is_equip_enable);
  int show_overview_have_equip(int32_t in_inventory_index, int32_t in_team);
  int show_overview_have_compare(int32_t in_type, int32_t in_left, int32_t in_right);
  int show_overview_list(const std::vector<std::shared_ptr<equipment_data>>& in_rows, int32_t in_first);
  int show_overview_hidden(int32_t in_base_index, int32_t in_inventory_index);
  int show_equip_auto_confirm(int32_t in_scene_index, int32_t in_hero_index);
  int show_pick_multi_result(const std::vector<int32_t>& in_inventory_indices, int32_t in_type);
  int show_reinforcement(int32_t in_inventory_index);
  int show_pick_result(int32_t in_inventory_index, int32_t in_type, int32_t in_free_pick_type, bool in_use_pick_btn);
  int show_select_list(int32_t in_pick_type, bool in_is_free);
  int show_select_overview(int32_t in_equipment_index, int32_t in_pick_type, bool in_is_free);
  int show_pick_free(int32_t in_pick_type);
  int show_equip_state(int32_t in_inventory_index);
  int show_equip(int32_t in_scene_index, int32_t in_inventory_index);
  int show_replace(int32_t in_scene_index, int32_t in_hero_index, int32_t in_type);
  int show_set_effect_overview(int32_t in_scene_index, int32_t in_hero_index, int32_t in_equipment_index);
  int show_select_analyze();

  // The screens' work hands over its helpers (tests too).
  void set_utils(equipment_utils in_utils) { utils_ = std::move(in_utils); }
  // A fresh pick helper (tests: the previous-pick memory starts over).
  void reset_util_pick();

 private:
  equipment_mgr();
  void onGoInventory(const logic::enums::obj_list& in_list);

  std::unique_ptr<util_pick> util_pick_;
  equipment_utils utils_;
  std::unique_ptr<util_stat> util_stat_;
};

}  // namespace ns_equipment
