/*
 * Works in two steps: one overload resolves the item's ability at index 0 and its base row, the
 * other adjusts the ratio for the hero. Callers that already hold both can use the second
 * directly.
 */
#include "parties/equipment_ability.h"

#include "items/equipment_enum.h"
#include "items/equipment_info.h"

namespace ns_equipment {

std::optional<ns_ability::ability_stat_data> equipment_ability_rules::get_ability(const equipment_info& in_item,
                                                                                  int32_t in_hero_index) const {
  const auto at_level = in_item.get_ability_using_level(0);
  if (!at_level || !in_item.base_data()) return std::nullopt;
  return get_ability(*at_level, *in_item.base_data(), in_hero_index);
}

ns_ability::ability_stat_data equipment_ability_rules::get_ability(const ns_ability::ability_stat_data& in_ability,
                                                                   const equipment_base_data& in_base,
                                                                   int32_t in_hero_index) const {
  ns_ability::ability_stat_data out = in_ability;
  // Testing -1 first keeps the suitability rule from being asked about no hero.
  if (in_hero_index == -1 || proper_type_.is_proper_type(&in_base, in_hero_index)) return out;
  // The constant is the share taken away: at 0.35, a ratio of 20 becomes 13.
  out.set_ratio(in_ability.ratio() + in_ability.ratio() * -equipment_enum::IMPROPER_TYPE_ABILITY_RATIO);
  return out;
}

}  // namespace ns_equipment
