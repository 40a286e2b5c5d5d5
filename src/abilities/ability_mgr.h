#pragma once
// The one facade of the ability system: table lookups, behaviour groups,
// sides, load checks, level-up, texts and the help popup.
#include <memory>
#include <string>
#include <string_view>

#include "abilities/ability_data.h"
#include "abilities/ability_enum.h"
#include "abilities/ability_paired_data.h"
#include "abilities/util_exception.h"
#include "abilities/util_level_up.h"
#include "abilities/util_str.h"
#include "frame/shared_enums.h"

namespace ns_ability {

class ability_mgr {
 public:
  static constexpr std::string_view TAG = "ability_mgr";
  using team_type = ns_team::team_enum::team_type;

  static ability_mgr& instance();

  // The table row of the index, or null.
  static std::shared_ptr<ability_data> get_data(int32_t in_index);
  // The same row read in place, without taking a share: for hot reads.
  static const ability_data* find_data(int32_t in_index);

  // --- behaviour groups (fixed sets, or the row's columns) ---
  static bool is_sub_type(int32_t in_index);
  static bool is_percent_ratio(int32_t in_index);
  static bool is_skill_value_use(int32_t in_index);
  static bool is_use_once(int32_t in_index);
  static bool is_range_circle_need(int32_t in_index);
  static bool is_global_buff_without_base_index(int32_t in_index);
  static bool is_active_but_passive(int32_t in_index);
  static bool is_after_atk(int32_t in_index);
  static bool is_after_skill_use(int32_t in_index);
  static bool is_global_buff(int32_t in_index);
  static bool is_prob_independant(int32_t in_index);
  static bool is_only_type(int32_t in_index);
  static bool is_infinity(int32_t in_index);

  // The side the ability of the row acts on (a row with a base acts as its base).
  static team_type get_target_team(const ability_data* in_ability_data, int32_t in_skill_index);

  // --- checks: true means unusable (or, for the repair, changed) ---
  bool check_exception(const ability_stat_data* in_ability_stat_data, int32_t in_skill_index) const;
  bool check_exception(const ability_stat_minmax_default_data* in_ability_stat_data, int32_t in_skill_index) const;
  bool check_exception(ability_stat_data* io_ability_stat_data,
                       const ability_stat_minmax_default_data* in_default_data) const;
  // True when a team-wide row's base is missing or itself team-wide; each
  // such row is reported to the diagnostics sink. Changes nothing.
  bool check_exception_after_load() const;

  // --- level-up ---
  util_level_up::numbers_ptr calc_ability_stat(const ability_stat_default_data* in_data, int in_lv) const;
  util_level_up::numbers_ptr calc_ability_stat(util_level_up::numbers_ptr in_data, int in_lv,
                                               ability_enum::levelup_type in_type, float in_value) const;

  // --- texts (util_str builds them) ---
  const util_str& str() const { return util_str_; }
  std::string str_desc(int32_t in_index) const { return util_str_.str_desc(in_index); }
  std::string str_ability_using_data(const ability_stat_data* in_data, int32_t in_skill_attack, int32_t in_skill_index,
                                     std::string_view in_str_color, bool in_use_brief,
                                     bool in_is_remove_enable) const {
    return util_str_.str_ability_using_data(in_data, in_skill_attack, in_skill_index, in_str_color, in_use_brief,
                                            in_is_remove_enable);
  }
  std::string str_ability_minmax_using_data(const ability_stat_minmax_data* in_data, int32_t in_skill_index,
                                            std::string_view in_str_color, bool in_use_brief,
                                            bool in_is_remove_enable) const {
    return util_str_.str_ability_minmax_using_data(in_data, in_skill_index, in_str_color, in_use_brief,
                                                   in_is_remove_enable);
  }
  std::string str_ability_diff(const ability_stat_data* in_src, const ability_stat_data* in_target,
                               int32_t in_skill_attack, int32_t in_skill_index, std::string_view in_str_color,
                               std::string_view in_str_diff_color, bool in_is_remove_enable) const {
    return util_str_.str_ability_diff(in_src, in_target, in_skill_attack, in_skill_index, in_str_color,
                                      in_str_diff_color, in_is_remove_enable);
  }
  std::string str_src_unit(int32_t in_src_stat_index) const { return util_str_.str_src_unit(in_src_stat_index); }
  bool check_add_src_type(const std::string& in_str_src_unit, std::string& io_str) const {
    return util_str_.check_add_src_type(in_str_src_unit, io_str);
  }
  bool check_add_infinity(int32_t in_index, bool in_is_remove_enable, std::string& io_str) const {
    return util_str_.check_add_infinity(in_index, in_is_remove_enable, io_str);
  }

  // Opens the ability help in the common big popup.
  bool show_ability_help_popup() const;
  std::string str_ability_help() const;

 private:
  ability_mgr() = default;

  util_str util_str_;
  util_level_up util_level_up_;
  util_exception util_exception_;
};

}  // namespace ns_ability
