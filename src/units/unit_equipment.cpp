// The battle unit's sub-weapons: which slots it carries follows from its
// abilities; the list that holds them belongs to the sub-weapon subsystem.
#include "abilities/ability_container.h"
#include "abilities/ability_stat_data.h"
#include "units/unit.h"
#include "units/unit_links.h"

namespace ns_unit {

namespace {
constexpr int32_t EQUIPMENT_SUB_COUNT = 5;
}

bool unit::refresh_equipment_sub() {
  if (!reset_equipment_sub()) return false;
  for (int32_t index = 0; index < EQUIPMENT_SUB_COUNT; ++index) refresh_equipment_sub(index);
  return true;
}

bool unit::refresh_equipment_sub(int32_t in_equipment_sub_index) {
  const auto& ability_of = unit_links::instance().ability_of_equipment_sub;
  const ns_ability::ability_container* abilities = brain_ ? brain_->ability_data() : nullptr;
  if (!equipment_sub_list_ || !ability_of || abilities == nullptr) return false;
  const int32_t ability = ability_of(in_equipment_sub_index);
  if (ability < 0) return false;
  const ns_ability::ability_stat_data* numbers = abilities->get_ability_stat_data(ability);
  if (numbers == nullptr || !numbers->is_enable_use(1.0f, false)) return false;
  return refresh_equipment_sub(in_equipment_sub_index, *numbers);
}

bool unit::refresh_equipment_sub(int32_t in_equipment_sub_index, const ns_ability::ability_stat_data& in_data) {
  return equipment_sub_list_ && in_equipment_sub_index >= 0 &&
         equipment_sub_list_->refresh(*this, in_equipment_sub_index, in_data);
}

bool unit::reset_equipment_sub() {
  if (!equipment_sub_list_) return false;
  equipment_sub_list_->reset();
  return true;
}

bool unit::ready_skill_equipment_sub(int32_t in_equipment_sub_index) {
  return equipment_sub_list_ && equipment_sub_list_->ready_skill(in_equipment_sub_index);
}

}  // namespace ns_unit
