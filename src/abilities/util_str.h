#pragma once
// The texts of abilities: a description template from the language table
// whose placeholders {0}..{7} the numbers fill, and the optional lines after it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "abilities/ability_data.h"
#include "abilities/ability_paired_data.h"

namespace ns_ability {

// The eight placeholder texts, in placeholder order.
struct ability_text_parts {
  std::string part[8];
};

class util_str {
 public:
  static constexpr std::string_view TAG = "ability.util_str";

  // Fixed numbers; empty for no numbers.
  std::string str_ability_using_data(const ability_stat_data* in_data, int32_t in_skill_attack,
                                     int32_t in_skill_index, std::string_view in_str_color, bool in_use_brief,
                                     bool in_is_remove_enable) const;
  std::string str_ability(int32_t in_index, float in_ratio, float in_probability, float in_cooltime,
                          float in_duration, float in_range, float in_range_circle, int32_t in_target_type,
                          int32_t in_src_stat_index, int32_t in_skill_attack, int32_t in_skill_index,
                          std::string_view in_str_color, bool in_use_brief, bool in_is_remove_enable) const;
  // Ranges of a rolled ability; empty for no ranges.
  std::string str_ability_minmax_using_data(const ability_stat_minmax_data* in_data, int32_t in_skill_index,
                                            std::string_view in_str_color, bool in_use_brief,
                                            bool in_is_remove_enable) const;
  std::string str_ability_minmax(const ability_stat_minmax_data& in_data, int32_t in_skill_index, bool in_use_brief,
                                 bool in_is_remove_enable) const;
  // The source (new) numbers with their change from the target (current) ones.
  std::string str_ability_diff(const ability_stat_data* in_src, const ability_stat_data* in_target,
                               int32_t in_skill_attack, int32_t in_skill_index, std::string_view in_str_color,
                               std::string_view in_str_diff_color, bool in_is_remove_enable) const;

  std::string str_ratio(int32_t in_index, float in_ratio, bool in_is_add_percent) const;
  std::string str_ratio_summon(int32_t in_index) const;
  std::string str_diff(float in_value, bool in_is_percent, std::string_view in_str_color) const;
  std::string str_value(int32_t in_index, int32_t in_skill_attack, float in_ratio) const;
  std::string str_skill_name(int32_t in_index, int32_t in_skill_index) const;
  std::string str_target_type(int32_t in_team, int32_t in_target_type) const;
  std::string str_src_unit(int32_t in_src_stat_index) const;
  std::string str_desc(int32_t in_index) const;
  bool check_add_src_type(const std::string& in_str_src_unit, std::string& io_str) const;
  bool check_add_prob_independent(int32_t in_index, float in_prob_min, float in_prob_max, int32_t in_target_type,
                                  std::string& io_str) const;
  bool check_add_infinity(int32_t in_index, bool in_is_remove_enable, std::string& io_str) const;

  // A float with up to seven significant digits and no trailing zeros.
  static std::string str_float(float in_value);
  // Replaces every occurrence of `in_from`; a replacement is not searched again.
  static void replace_all(std::string& io_str, std::string_view in_from, std::string_view in_to);

 private:
  // The row whose description and side an ability uses (its base when it has one).
  static std::shared_ptr<ability_data> get_desc_row(int32_t in_index);
  static std::string fill(std::string in_template, const ability_text_parts& in_parts);
  std::string str_prob(float in_prob) const;
  std::string str_decimal(float in_value) const;
  std::string str_range_or_circle(int32_t in_target_type, float in_range, float in_range_circle) const;
  // The lines a full text appends after the template.
  void add_full_lines(int32_t in_index, int32_t in_src_stat_index, float in_prob_min, float in_prob_max,
                      int32_t in_target_type, bool in_is_remove_enable, std::string& io_str) const;
};

}  // namespace ns_ability
