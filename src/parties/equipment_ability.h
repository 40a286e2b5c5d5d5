#pragma once
// An item's ability for a hero: the first rolled ability at the item's
// reinforcement level, with 65 % of its ratio when the item does not suit
// the hero. No state beyond the suitability rule it is made with.
#include <cstdint>
#include <optional>

#include "abilities/ability_stat_data.h"
#include "items/equipment_utils.h"

namespace ns_equipment {

class equipment_ability_rules final : public util_ability {
 public:
  explicit equipment_ability_rules(const util_proper_type& in_proper_type) : proper_type_(in_proper_type) {}

  // None without an ability at level or a base row.
  std::optional<ns_ability::ability_stat_data> get_ability(const equipment_info& in_item,
                                                           int32_t in_hero_index) const override;
  // The ability itself for hero -1 or a suitable item, else a copy with the reduced ratio.
  ns_ability::ability_stat_data get_ability(const ns_ability::ability_stat_data& in_ability,
                                            const equipment_base_data& in_base, int32_t in_hero_index) const;

 private:
  const util_proper_type& proper_type_;
};

}  // namespace ns_equipment
