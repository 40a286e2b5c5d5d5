/*
 * Fills the target list of the current attack; the list overload passes units on to the virtual
 * single-unit overload, so an override of that one filters both.
 */
#include "combat/unit_attack_base.h"

#include "units/unit.h"

namespace ns_unit {

bool unit_attack_base::target_add(unit* in_unit) {
  if (in_unit == nullptr || in_unit == unit_ || !in_unit->is_hurt_enable()) return false;
  unit_target_data entry(in_unit);
  if (!entry.is_valid()) return false;
  attack_target_list_.push_back(std::move(entry));
  return true;
}

bool unit_attack_base::target_add(const std::vector<unit*>& in_units) {
  for (unit* each : in_units)
    if (each != nullptr) target_add(each);
  // True even when every unit was refused.
  return !in_units.empty();
}

}  // namespace ns_unit
