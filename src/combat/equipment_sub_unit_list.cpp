/*
 * Forwards a unit's sub-weapon calls to the list component on its object. The list can be gone
 * before this view, so each method fetches it anew and takes null as nothing carried.
 */
#include "combat/equipment_sub_unit_list.h"

#include "units/unit.h"

namespace ns_equipment_sub {

unit_sub_weapons::unit_sub_weapons(ns_unit::unit& io_unit) : list_(equipment_sub_list::of(&io_unit)) {}

// The class is final, so this call surely runs the reset below.
unit_sub_weapons::~unit_sub_weapons() { reset(); }

void unit_sub_weapons::reset() {
  if (equipment_sub_list* list = list_.get()) list->reset();
}

bool unit_sub_weapons::refresh(ns_unit::unit& io_unit, int32_t in_equipment_sub_index,
                               const ns_ability::ability_stat_data& in_data) {
  equipment_sub_list* list = list_.get();
  return list != nullptr && list->refresh(&io_unit, in_equipment_sub_index, &in_data);
}

bool unit_sub_weapons::ready_skill(int32_t in_equipment_sub_index) {
  const equipment_sub_list* list = list_.get();
  return list != nullptr && list->ready_skill(in_equipment_sub_index);
}

bool unit_sub_weapons::is_exist() const {
  const equipment_sub_list* list = list_.get();
  return list != nullptr && list->is_exist();
}

}  // namespace ns_equipment_sub
