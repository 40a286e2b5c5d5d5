#pragma once
// The stat texts: names, values with their units, ranges, differences, the
// normal attack, range and position types and the buff sources. Words come
// from the language table by key; a missing key gives an empty text.
#include <cstdint>
#include <string>
#include <string_view>

namespace ns_unit {

class util_str {
 public:
  std::string str_name(int32_t in_stat_type) const;
  std::string str_name_brief(int32_t in_stat_type) const;
  std::string str_unit(int32_t in_stat_type, bool in_is_using_sec_attack_speed, bool in_is_using_percent_move_speed) const;
  std::string str_value(int32_t in_stat_type, float in_value, bool in_is_using_sec_attack_speed,
                        bool in_is_using_percent_move_speed) const;
  std::string str_stat(int32_t in_stat_type, float in_value, bool in_need_add_title, bool in_is_using_sec_attack_speed,
                       bool in_is_using_percent_move_speed) const;
  std::string str_stat(int32_t in_stat_type, float in_value_min, float in_value_max, bool in_need_add_title,
                       bool in_is_using_sec_attack_speed, bool in_is_using_percent_move_speed) const;
  std::string str_normal_attack_type(int32_t in_type) const;
  std::string str_range(int32_t in_type) const;
  std::string str_pos_type(int32_t in_type) const;
  std::string str_buff_name(int32_t in_buff_type) const;
  std::string str_diff_stat_using_value(int32_t in_stat_type, float in_diff_value) const;
  std::string str_attack(float in_value) const;
  std::string str_defense(float in_value) const;
  std::string str_hp(float in_value) const;
  std::string str_attack_speed(float in_value) const;
  std::string str_critical(float in_value) const;
  std::string str_reinforcement(int32_t in_value) const;

  // The general number text: up to seven significant digits, no trailing zeros.
  static std::string str_general(float in_value);
  // Replaces the first occurrence of the placeholder.
  static std::string replace(std::string in_template, std::string_view in_placeholder, std::string_view in_value);

 private:
  static std::string text(std::string_view in_key);
  std::string str_titled_whole(std::string_view in_key, float in_value) const;
};

}  // namespace ns_unit
