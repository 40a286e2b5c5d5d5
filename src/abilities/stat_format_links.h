#pragma once
// The stat formatting services of the units' subsystem that the stat widgets
// and the stat detail popup show their texts with. app/ fills them; an empty
// entry answers "" (no icon, a value of 0 for viewing).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/sprite.h"

namespace ns_stat {

struct stat_format_links {
  // The stat's name.
  std::function<std::string(int32_t in_stat_index)> str_name;
  // The value for viewing and its unit, with the name before it when asked.
  std::function<std::string(int32_t in_stat_index, float in_value, bool in_need_title, bool in_is_using_sec_attack_speed,
                            bool in_is_using_percent_move_speed)>
      str_stat;
  // A range: "{min}~{max}{unit}", or one value and the unit when they are equal.
  std::function<std::string(int32_t in_stat_index, float in_value_min, float in_value_max,
                            bool in_is_using_sec_attack_speed, bool in_is_using_percent_move_speed)>
      str_stat_range;
  // The colour of a difference ("#00CCCC" better, "#FF0000" worse).
  std::function<std::string(int32_t in_stat_index, float in_value, bool in_is_using_sec_attack_speed)> str_diff_color;
  // The value as it is shown (rounded); a zero here shows no change.
  std::function<float(int32_t in_stat_index, float in_value, bool in_is_using_sec_attack_speed,
                      bool in_is_using_percent_move_speed)>
      convert_value_for_viewing;
  // The stat's icon in the common atlas.
  std::function<engine::sprite_ptr(int32_t in_stat_index)> get_stat_icon;
  // The name of a buff source; "{0}%" of a ratio.
  std::function<std::string(int32_t in_buff_type)> str_buff_name;
  std::function<std::string(float in_ratio)> str_percent;

  static stat_format_links& instance();
  // Empties every entry (tests).
  void reset_to_defaults() { *this = stat_format_links{}; }
};

}  // namespace ns_stat
