#pragma once
// Whether an item suits a hero: only weapons can be unsuitable, and a weapon
// suits when it is of the hero's weapon kind. An unsuitable item keeps 70 %
// of its stats and 65 % of its ability ratio.
#include <cstdint>

#include "items/equipment_utils.h"

namespace ns_equipment {

class proper_type_rules final : public util_proper_type {
 public:
  // SWORD for short-range ATTACK and DEFENSE heroes, BOW for their other
  // range types, CANE for every other type; -1 without a row or base stats.
  int32_t get_weapon_sub_type(int32_t in_hero_index) const override;
  bool is_proper_type(const equipment_base_data* in_base, int32_t in_hero_index) const override;
  // The team's item by inventory index; false for a missing item.
  bool is_proper_type(int32_t in_team, int32_t in_inventory_index, int32_t in_hero_index) const;
  bool show_proper_type_help_popup() override;
};

}  // namespace ns_equipment
