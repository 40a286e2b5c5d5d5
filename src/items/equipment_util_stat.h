#pragma once
// An item's stats at its reinforcement level, as a hero gets them: 70 % of
// each value on a hero whose weapon kind does not suit the item.
#include <cstdint>
#include <optional>
#include <vector>

#include "abilities/unit_stat_data.h"

namespace ns_equipment {

class equipment_info;

class util_stat {
 public:
  // The item from the team's store; none when missing.
  std::optional<std::vector<ns_unit::stat_data>> stat_include_reinforcement_list(int32_t in_team,
                                                                                 int32_t in_inventory_index,
                                                                                 int32_t in_hero_index) const;
  // Copies; the item's own stats never change. None for no stats.
  std::optional<std::vector<ns_unit::stat_data>> stat_include_reinforcement_list(const equipment_info* in_item,
                                                                                 int32_t in_hero_index) const;
};

}  // namespace ns_equipment
