#pragma once
// A stat's possible range: icon, name ("* " before an extra, rolled stat)
// and "min~max" (one value when both are equal), with optional outlines.
#include <cstdint>
#include <string_view>

#include "abilities/stat_item.h"
#include "abilities/unit_stat_data.h"
#include "engine/color.h"

namespace ns_stat {

class stat_item_minmax : public stat_item_base {
 public:
  static constexpr std::string_view TAG = "stat.stat_item_minmax";

  engine::game_object* get_game_obj() const { return owner(); }
  void set_name_color(const engine::color& in_color);
  void set_value_color(const engine::color& in_color);

  bool set_info(int32_t in_stat_index, float in_value_min, float in_value_max, bool in_is_add_stat,
                bool in_is_using_sec_attack_speed, bool in_is_using_percent_move_speed);
  // The same for a range row; false for no row.
  bool set_info(const ns_unit::stat_minmax_data* in_data, bool in_is_add_stat, bool in_is_using_sec_attack_speed,
                bool in_is_using_percent_move_speed);
  bool set_name(int32_t in_stat_index, bool in_is_add_stat);
  bool set_value(int32_t in_stat_index, float in_value_min, float in_value_max, bool in_is_using_sec_attack_speed,
                 bool in_is_using_percent_move_speed);
  // Adding enables an outline (adding one when there is none); removing
  // disables it (false when there is none).
  bool set_name_outline(bool in_is_add) { return set_outline(txt_name_.get(), in_is_add); }
  bool set_value_outline(bool in_is_add) { return set_outline(txt_value_.get(), in_is_add); }

 private:
  static bool set_outline(engine::text* in_txt, bool in_is_add);
};

}  // namespace ns_stat
