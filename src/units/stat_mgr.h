/*
 * Declares a shared manager that keeps no unit data: callers pass in the unit_stat or dictionary
 * to be filled and get a status or a display value back. Methods that need neither the text helper
 * nor the instance are static, so calculations and stat tests can be used without creating the
 * manager. A typical path is refresh_stat to build the values, then convert_value_for_viewing or a
 * str_ method to show them.
 */
#pragma once
// The one entry point for computing and showing stats: the level formulas,
// the ability and equipment hand-overs, damage per second, the stat tests,
// the shown numbers and, through util_str, the stat texts and icons.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "frame/battle_enums.h"
#include "frame/data_struct.h"
#include "frame/shared_enums.h"
#include "units/util_stat.h"

namespace ns_ability {
class ability_container;
}
namespace ns_equipment {
class equipment_info;
}

namespace ns_unit {

// Forward declarations are enough here, since these types appear just as pointers and as the
// unique_ptr's target.
class unit_stat;
class util_str;
struct unit_base_stat;

class stat_mgr {
 public:
  using stat_dict = data_struct<stat_enum::index, float>;

  static stat_mgr& instance();
  ~stat_mgr();

  // Level must be at least 1 and both pointers non-null; otherwise the answer is 0.
  int refresh_stat(int32_t in_unit_type, unit_stat* io_stat, const unit_base_stat* in_base_stat, int32_t in_level,
                   int32_t in_star, int32_t in_awakening_lv, int32_t in_transcedence_lv) const;
  // A null in_stat_add is allowed and selects the overload above; with additions, stars and
  // awakening have no effect.
  int refresh_stat(int32_t in_unit_type, unit_stat* io_stat, const unit_base_stat* in_base_stat,
                   const soldier_stat_add* in_stat_add, int32_t in_level, int32_t in_star, int32_t in_awakening_lv,
                   int32_t in_transcedence_lv) const;
  int buff_using_ability(unit_stat* io_stat, const ns_ability::ability_container* in_abilities, int32_t in_scene_index,
                         ns_team::team_enum::team_type in_team, int32_t in_unit_type, int32_t in_unit_index) const;
  int stat_buff_equipment(stat_dict* io_dict, const ns_equipment::equipment_info* in_equipment,
                          int32_t in_hero_index) const;
  // Adds to what the dictionary already holds for the stat instead of replacing it, so several
  // sources can be summed by repeated calls.
  static int stat_buff_add(stat_dict* io_dict, int32_t in_stat_index, float in_value);

  // The second argument is the time between two attacks, not attacks per second, so a smaller
  // number gives a higher result.
  static float calc_dps(float in_attack, float in_attack_speed);
  static bool is_resistance(int32_t in_stat_index);
  static bool is_percent_unit(int32_t in_stat_type);
  // The seconds flag matters just for attack speed and the percent flag just for move speed; other
  // stats ignore both.
  static float convert_value_for_viewing(int32_t in_stat_type, float in_value, bool in_is_using_sec_attack_speed,
                                         bool in_is_using_percent_move_speed);

  // Texts (empty without the text helper).
  std::string str_name(int32_t in_stat_type) const;
  std::string str_name_brief(int32_t in_stat_type) const;
  std::string str_unit(int32_t in_stat_type, bool in_is_using_sec_attack_speed, bool in_is_using_percent_move_speed) const;
  std::string str_stat(int32_t in_stat_type, float in_value, bool in_need_add_title, bool in_is_using_sec_attack_speed,
                       bool in_is_using_percent_move_speed) const;
  // Shows a range such as "10~20", or the single number "10" when both ends are equal.
  std::string str_stat(int32_t in_stat_type, float in_value_min, float in_value_max, bool in_need_add_title,
                       bool in_is_using_sec_attack_speed, bool in_is_using_percent_move_speed) const;
  std::string str_pos_type(int32_t in_type) const;
  std::string str_range(int32_t in_type) const;
  std::string str_normal_attack_type(int32_t in_type) const;
  // Puts the signed difference in parentheses, as in "(-50)" for hp, and answers an empty string
  // for 0.
  std::string str_diff_stat_using_value(int32_t in_stat_type, float in_diff_value) const;
  std::string str_attack(float in_value) const;
  std::string str_defense(float in_value) const;
  std::string str_hp(float in_value) const;
  std::string str_attack_speed(float in_value) const;
  std::string str_critical(float in_value) const;
  std::string str_reinforcement(int32_t in_value) const;
  std::string str_buff_name(int32_t in_buff_type) const;
  std::string str_percent(float in_value) const;
  std::string str_sec(float in_value) const;
  static std::string str_diff_color(int32_t in_stat_index, float in_value, bool in_is_atk_speed_sec);
  // The stat's sprite in the common atlas; null for any other index.
  engine::sprite_ptr get_stat_icon(int32_t in_stat_index) const;
  // The common popup with the stat caps.
  bool show_max_stat_popup() const;

 private:
  // Private, so that instance() is the way to get a manager.
  stat_mgr();
  void init();

  std::unique_ptr<util_str> util_str_;
};

}  // namespace ns_unit
