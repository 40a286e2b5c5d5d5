#pragma once
// Which unit: its unit type and its index in that type's table. Enemy
// entries of the stage table name their unit with it.
#include <cstdint>

#include "frame/battle_enums.h"

namespace ns_unit {

struct unit_index_data {
  unit_enum::unit_type type_ = unit_enum::NONE;
  int32_t index_ = -1;

  bool operator==(const unit_index_data&) const = default;
};

// One unit's experience gained in a battle or an idle claim.
struct unit_exp_data {
  unit_enum::unit_type unit_type_ = unit_enum::NONE;
  int32_t unit_index_ = -1;
  int32_t inventory_index_ = -1;
  int32_t exp_ = 0;
};

}  // namespace ns_unit
