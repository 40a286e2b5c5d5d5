#pragma once
// The tests a candidate of a target query must pass: the query's type
// fields, its squad and side, and whether the action may reach the unit.
#include <cstdint>

#include "combat/unit_skill_target_data.h"

namespace ns_unit {

class util_skill_target_filter {
 public:
  static bool is_enable_target(unit* in_target, const unit_skill_target_data& in_query);
  static bool is_enable_target_using_action_type(unit* in_target, const unit_skill_target_data& in_query);
  static bool is_proper_unit_sub_type(const unit& in_unit, int32_t in_sub_type);
  // The side test: LEFT keeps units not right of the source, RIGHT those not left of it; without a
  // source or a side, every unit.
  static bool is_in_side(const unit& in_target, const unit_skill_target_data& in_query);
  static bool is_same_pos_type(int32_t in_pos_type, const unit& in_target);
  static bool is_same_squad(const unit* in_src, const unit& in_target);
  static bool is_range_type(int32_t in_range_type, const unit& in_target);
};

}  // namespace ns_unit
