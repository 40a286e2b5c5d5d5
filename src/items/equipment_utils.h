/*
 * Declares abstract helper classes and a struct that carries one implementation of each to the
 * equipment manager. The classes hold no data and do not refer to one another, so each can be
 * provided or left out on its own. Calls take plain indexes or item objects and return numbers,
 * texts, copies or new lists.
 */
#pragma once
// The equipment manager's helpers for wearing, auto-equip, texts, team-wide
// buffs, suitability, abilities, warnings and sorting. Only their interfaces
// live here; the equipment screens' work provides them through
// `equipment_mgr::set_utils`. Until then the manager answers neutrally
// (0, -1, none, the empty text).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/ability_stat_data.h"
#include "abilities/unit_stat_data.h"

namespace ns_equipment {

// Forward declarations are enough, since the signatures use these types only through pointers,
// references and shared_ptr. An implementation needs the full headers.
class equipment_info;
class equipment_data;
class equipment_base_data;

class util_equip {
 public:
  // equipment_utils deletes the helper through this base type, so the destructor has to be virtual
  // here and in the classes below. Without it, destroying a derived helper would be undefined
  // behaviour.
  virtual ~util_equip() = default;
  // Four int32_t values stand side by side, followed by three flags. The compiler cannot notice
  // swapped arguments, so check the order at each call.
  virtual int equip_set(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index, int32_t in_scene_index,
                        bool in_show_notice, bool in_raise_events, bool in_send_server) = 0;
  // Has no switches for notice, events or sending, unlike equip_set; a caller cannot control them
  // from here.
  virtual int equip_set_after_check(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index,
                                    int32_t in_scene_index) = 0;
  virtual int equip_set_after_check_equipped(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index,
                                             int32_t in_scene_index) = 0;
};

class util_equip_auto {
 public:
  virtual ~util_equip_auto() = default;
  // Both overloads are pure, so an implementation must define the two of them. Overriding just one
  // leaves the class abstract and hides the other name in it.
  virtual int equip_auto(int32_t in_scene_index, int32_t in_hero_index, bool in_include_unsuitable,
                         bool in_empty_only, bool in_after_process, std::vector<int32_t>* out_worn) = 0;
  virtual int equip_auto(int32_t in_scene_index, const std::vector<int32_t>& in_heroes, bool in_include_unsuitable,
                         bool in_empty_only) = 0;
};

// Each method is const and returns its text by value, so the caller owns the string and may change
// it.
class util_str {
 public:
  virtual ~util_str() = default;
  virtual std::string str_name(int32_t in_equipment_index) const = 0;
  virtual std::string str_grade(int32_t in_grade, bool in_add_grade_word) const = 0;
  virtual std::string str_pick_type(int32_t in_pick_type) const = 0;
  virtual std::string str_equipment(int32_t in_type) const = 0;
  virtual std::string str_reinforcement_lv(int32_t in_lv) const = 0;
  virtual std::string str_name_with_reinforcement_lv(const std::string& in_name, int32_t in_lv,
                                                     bool in_is_add_lv0) const = 0;
  virtual std::string str_stat_min_max(const ns_unit::stat_minmax_data* in_range, bool in_is_using_sec_attack_speed,
                                       bool in_is_using_percent_move_speed) const = 0;
  virtual std::string str_grade_type(int32_t in_grade, int32_t in_type, bool in_add_grade_word) const = 0;
  // Overloads sharing a name differ in their number of parameters and none has defaults, so the
  // argument count alone picks the one called.
  virtual std::string str_equipment(int32_t in_type, int32_t in_sub_type, bool in_is_empty_if_none) const = 0;
  virtual std::string str_disable_type(int32_t in_hero_type, bool in_add_line) const = 0;
  virtual std::string str_ability(const equipment_info* in_item, int32_t in_hero_index, int32_t in_team) const = 0;
  virtual std::string str_ability(const equipment_data* in_row, bool in_add_line) const = 0;
  virtual std::string str_stat_help(const equipment_data* in_row) const = 0;
};

class util_buff {
 public:
  virtual ~util_buff() = default;
  virtual int refresh_global_buff(int32_t in_scene_index, int32_t in_team, bool in_raise_events, bool in_force,
                                  bool in_use_unit_id) = 0;
};

// Suitability lowers an item's stats: util_stat asks the manager for it with the same pair of base
// data and hero index.
class util_proper_type {
 public:
  virtual ~util_proper_type() = default;
  virtual bool is_proper_type(const equipment_base_data* in_base, int32_t in_hero_index) const = 0;
  virtual int32_t get_weapon_sub_type(int32_t in_hero_index) const = 0;
  virtual bool show_proper_type_help_popup() = 0;
};

// The item comes by const reference and the ability goes back by value, so a reduction for an
// unsuitable hero lands in the copy and not in the item.
class util_ability {
 public:
  virtual ~util_ability() = default;
  // The item's first ability at its level for that hero (reduced when it does not suit); none without one.
  virtual std::optional<ns_ability::ability_stat_data> get_ability(const equipment_info& in_item,
                                                                   int32_t in_hero_index) const = 0;
};

class util_warning {
 public:
  virtual ~util_warning() = default;
  virtual int check_warning(int32_t in_scene_index, int32_t in_stage_index) = 0;
};

class util_sort {
 public:
  virtual ~util_sort() = default;
  // Returns a new vector and leaves the order of in_list alone. Both lists share the same item
  // objects, so a change to an item shows in each.
  virtual std::vector<std::shared_ptr<equipment_info>> make_list_using_info(
      const std::vector<std::shared_ptr<equipment_info>>& in_list, int32_t in_scene_index, int32_t in_sort_type,
      int32_t in_team) const = 0;
};

// The helpers the screens' work hands to the manager; any may stay null.
struct equipment_utils {
  // Sole ownership makes the struct movable but not copyable. Members are destroyed in reverse
  // order, sort first and equip last, so a helper's destructor must not rely on one declared after
  // it.
  std::unique_ptr<util_equip> equip;
  std::unique_ptr<util_equip_auto> equip_auto;
  std::unique_ptr<util_str> str;
  std::unique_ptr<util_buff> buff;
  std::unique_ptr<util_proper_type> proper_type;
  std::unique_ptr<util_ability> ability;
  std::unique_ptr<util_warning> warning;
  std::unique_ptr<util_sort> sort;
};

}  // namespace ns_equipment
