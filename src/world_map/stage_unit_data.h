#pragma once
// One enemy entry of a stage: which unit, from which stage level, its own
// count and level scaling, and for a tower the unit on it and its floors.
#include <cstdint>

#include "world_map/unit_index_data.h"

namespace map {

struct stage_unit_data {
  ns_unit::unit_index_data data_;
  int32_t stage_lv_ = -1;
  int32_t count_min_ = -1;
  int32_t count_max_ = -1;
  int32_t lv_start_ = -1;
  int32_t lv_add_ = -1;
  ns_unit::unit_enum::unit_type tower_unit_type_ = ns_unit::unit_enum::NONE;
  int32_t tower_unit_index_ = -1;
  int32_t tower_floor_ = -1;

  bool operator==(const stage_unit_data&) const = default;
};

}  // namespace map
