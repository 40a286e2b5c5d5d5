#pragma once
// One row of the buff table: good or bad, icon template, damage over time,
// whether it needs a duration, and where its icon sits.
#include <cstdint>
#include <string>
#include <string_view>

#include "combat/buff_json_data.h"
#include "frame/battle_enums.h"

namespace ns_buff {

class buff_data {
 public:
  // Anchor presets run from LEFT_TOP 0 to RIGHT_BOTTOM 8; -1 is none.
  static constexpr int32_t ANCHOR_PRESET_MAX = 8;

  explicit buff_data(const json_data& in_data);

  int32_t index() const { return index_; }
  buff_enum::type buff_type() const { return buff_type_; }
  const std::string& filename() const { return filename_; }
  bool is_dps_attack() const { return is_dps_attack_; }
  bool is_duration_need() const { return is_duration_need_; }
  int32_t show_pos() const { return show_pos_; }
  int32_t anchor() const { return anchor_; }

  // Replaces values outside their enumerations by the keys' defaults, reporting each.
  void check_values(std::string_view in_tag, int32_t in_row);

 private:
  int32_t index_ = -1;
  buff_enum::type buff_type_ = buff_enum::type::NONE;
  std::string filename_;
  bool is_dps_attack_ = false;
  bool is_duration_need_ = false;
  int32_t show_pos_ = -1;
  int32_t anchor_ = -1;
};

}  // namespace ns_buff
