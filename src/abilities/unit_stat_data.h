#pragma once
// One owned stat and a stat's allowed range: the rows stat objects and
// ability screens keep. The units' subsystem reads and writes the same rows.
#include "frame/battle_enums.h"

namespace ns_unit {

struct stat_data {
  stat_enum::index index_ = stat_enum::NONE;
  float value_ = 0.0f;
  stat_data() = default;
  stat_data(stat_enum::index in_index, float in_value) : index_(in_index), value_(in_value) {}
};

struct stat_minmax_data {
  stat_enum::index index_ = stat_enum::NONE;
  float value_min_ = 0.0f;
  float value_max_ = 0.0f;
};

}  // namespace ns_unit
