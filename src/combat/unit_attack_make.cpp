/*
 * Keeps the summon limits as defaults and current values; a refresh starts again from the
 * defaults, so repeated calls do not pile up the ability bonus.
 */
#include "combat/unit_attack_make.h"

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "units/unit.h"

namespace ns_unit {

void unit_attack_make::init_max_count(int32_t in_max_count, int32_t in_max_count_one_time) {
  max_count_ = max_count_default_ = in_max_count;
  max_count_one_time_ = max_count_one_time_default_ = in_max_count_one_time;
}

void unit_attack_make::reset_max_count() {
  max_count_ = max_count_default_;
  max_count_one_time_ = max_count_one_time_default_;
}

void unit_attack_make::refresh_max_count() {
  reset_max_count();
  if (unit_ == nullptr || unit_->brain() == nullptr || unit_->brain()->ability_data() == nullptr) return;
  const float add =
      unit_->brain()->ability_data()->get_ratio(ns_ability::ability_enum::UNIT_ATTACK_MAKE_COUNT_ADD, true);
  max_count_one_time_ += static_cast<int32_t>(add);
  // One attack may not exceed the living limit, so that limit rises with it: 2 and 2 with a bonus
  // of 1.8 become 3 and 3.
  if (max_count_ < max_count_one_time_) max_count_ = max_count_one_time_;
}

}  // namespace ns_unit
