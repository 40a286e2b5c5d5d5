#pragma once
// What each summoning ability makes.
#include <cstdint>
#include <optional>

#include "combat/unit_summon_data.h"

namespace ns_unit {

class util_summon_make {
 public:
  static constexpr const char* TAG = "ns_unit.util_summon_make";
  // A new record per call (the random kinds draw anew); nothing for an ability outside the table.
  std::optional<unit_summon_data> make_summon_data(int32_t in_ability_index) const;
};

}  // namespace ns_unit
