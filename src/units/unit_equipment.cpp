// The battle unit's sub-weapons: which slots it carries follows from its
// abilities; the list that holds them belongs to the sub-weapon subsystem.
#include "abilities/ability_container.h"
#include "abilities/ability_stat_data.h"
#include "units/unit.h"
#include "units/unit_links.h"

namespace ns_unit {

namespace {

// Bounds the full refresh only; the calls for a single slot accept any index from 0 up.
constexpr int32_t EQUIPMENT_SUB_COUNT = 5;

// The numbers of the ability when the unit has it and may use it now.
const ns_ability::ability_stat_data* usable_numbers(const ns_ability::ability_container& in_abilities,
                                                    int32_t in_ability) {
  // The link answers -1 for a slot without an ability, so such a slot ends here and draws no
  // chance.
  if (in_ability < 0) return nullptr;
  const ns_ability::ability_stat_data* numbers = in_abilities.get_ability_stat_data(in_ability);
  return numbers != nullptr && numbers->is_enable_use(1.0f, false) ? numbers : nullptr;
}

}  // namespace

void for_each_usable_equipment_sub(
    const ns_ability::ability_container& in_abilities,
    const std::function<int32_t(int32_t in_equipment_sub_index)>& in_ability_of,
    const std::function<void(int32_t in_equipment_sub_index, const ns_ability::ability_stat_data& in_data)>& in_carry) {
  // Each slot is asked once, in rising order, since a second question could draw the ability's
  // chance again.
  for (int32_t index = 0; index < EQUIPMENT_SUB_COUNT; ++index)
    if (const ns_ability::ability_stat_data* numbers = usable_numbers(in_abilities, in_ability_of(index)))
      in_carry(index, *numbers);
}

bool unit::refresh_equipment_sub() {
  // Everything goes back first, so a sub-weapon whose ability is lost or unusable does not stay.
  // False means that the unit has no list at all.
  if (!reset_equipment_sub()) return false;
  const auto& ability_of = unit_links::instance().ability_of_equipment_sub;
  const ns_ability::ability_container* abilities = brain_ ? brain_->ability_data() : nullptr;
  // The list is already emptied at this point, so carrying nothing is a valid result and counts as
  // success.
  if (!ability_of || abilities == nullptr) return true;
  for_each_usable_equipment_sub(*abilities, ability_of, [this](int32_t in_index, const ns_ability::ability_stat_data& in_data) {
    refresh_equipment_sub(in_index, in_data);
  });
  return true;
}

bool unit::refresh_equipment_sub(int32_t in_equipment_sub_index) {
  const auto& ability_of = unit_links::instance().ability_of_equipment_sub;
  const ns_ability::ability_container* abilities = brain_ ? brain_->ability_data() : nullptr;
  // Checked before usable_numbers, so no chance is drawn when the unit could not carry the result.
  // Unlike the full refresh, this call leaves the other slots as they are.
  if (!equipment_sub_list_ || !ability_of || abilities == nullptr) return false;
  const ns_ability::ability_stat_data* numbers = usable_numbers(*abilities, ability_of(in_equipment_sub_index));
  return numbers != nullptr && refresh_equipment_sub(in_equipment_sub_index, *numbers);
}

bool unit::refresh_equipment_sub(int32_t in_equipment_sub_index, const ns_ability::ability_stat_data& in_data) {
  return equipment_sub_list_ && in_equipment_sub_index >= 0 &&
         equipment_sub_list_->refresh(*this, in_equipment_sub_index, in_data);
}

// Empties the list but keeps the object, so later refreshes can fill it again.
bool unit::reset_equipment_sub() {
  if (!equipment_sub_list_) return false;
  equipment_sub_list_->reset();
  return true;
}

bool unit::ready_skill_equipment_sub(int32_t in_equipment_sub_index) {
  return equipment_sub_list_ && equipment_sub_list_->ready_skill(in_equipment_sub_index);
}

}  // namespace ns_unit
