#pragma once
// Raises an ability's numbers for its owner's level.
#include <memory>

#include "abilities/ability_enum.h"
#include "abilities/ability_paired_data.h"

namespace ns_ability {

class util_level_up {
 public:
  using numbers_ptr = std::shared_ptr<const ability_stat_data>;

  // The numbers at the level: the very same numbers when there is nothing to
  // raise (no numbers, no rule, level 0 or less, step 0, unknown rule), else
  // a raised copy.
  numbers_ptr calc_ability_stat(numbers_ptr in_data, int in_lv, ability_enum::levelup_type in_type,
                                float in_value) const;
  // With the record's own rule; null for no record.
  numbers_ptr calc_ability_stat(const ability_stat_default_data* in_data, int in_lv) const;
};

}  // namespace ns_ability
