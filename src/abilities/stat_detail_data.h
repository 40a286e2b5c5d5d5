#pragma once
// What the stat detail popup reads of a unit's stats (filled from the
// unit's stat object by the units' subsystem), and one buff source's sum.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "frame/battle_enums.h"

namespace ns_stat_detail {

// One buff: its source and its ratio (in the flat list: its amount).
struct stat_buff_entry {
  int32_t buff_type = ns_unit::stat_enum::BUFF_NONE;
  float ratio = 0.0f;
};

// One stat item: the unbuffed value and its ratio and flat buff lists.
struct stat_item_view {
  int32_t stat_index = ns_unit::stat_enum::NONE;
  float origin_value = 0.0f;
  std::vector<stat_buff_entry> buff_list;
  std::vector<stat_buff_entry> buff_value_list;
};

// A unit's stats 0..19: each item (none when the unit lacks it) and its
// total and unbuffed values as shown.
struct unit_stat_view {
  std::array<std::optional<stat_item_view>, ns_unit::stat_enum::END> items;
  std::array<float, ns_unit::stat_enum::END> value_for_viewing{};
  std::array<float, ns_unit::stat_enum::END> origin_value_for_viewing{};
};

// One buff source's sum in the popup.
class stat_detail_data {
 public:
  float value() const { return value_; }
  void set_value(float in_value) { value_ = in_value; }
  float ratio() const { return ratio_; }
  void set_ratio(float in_ratio) { ratio_ = in_ratio; }

 private:
  float value_ = 0.0f;
  float ratio_ = 0.0f;
};

}  // namespace ns_stat_detail
