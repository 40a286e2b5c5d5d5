#pragma once
// What a battle unit asks of its sub-weapons (the objects that hang on it
// and fire when their ability triggers). The sub-weapon subsystem implements
// it; the unit makes one at its first init through
// `unit_links::make_equipment_sub_list` and owns it; destroying the list
// (the unit's dispose) destroys what it still carries. Without one the unit
// carries nothing.
#include <cstdint>
#include <functional>

namespace ns_ability {
class ability_container;
class ability_stat_data;
}

namespace ns_unit {

class unit;

class unit_equipment_sub_list {
 public:
  virtual ~unit_equipment_sub_list() = default;

  // Every carried sub-weapon goes back to the shared pool.
  virtual void reset() = 0;
  // Carries the sub-weapon of that index set up with the ability's numbers;
  // false when it is refused (index -1, a second one of the index, no row).
  virtual bool refresh(unit& io_unit, int32_t in_equipment_sub_index,
                       const ns_ability::ability_stat_data& in_data) = 0;
  // That sub-weapon plays its skill and fires; false without one.
  virtual bool ready_skill(int32_t in_equipment_sub_index) = 0;
  // At least one sub-weapon is carried.
  virtual bool is_exist() const = 0;
};

// The sub-weapon slots (0 to 4) a unit's abilities let it carry now: for
// each slot whose ability (ability_of, -1 for none) the unit has and may use
// (its chance drawn in slot order), carry(slot, the ability's numbers).
void for_each_usable_equipment_sub(const ns_ability::ability_container& in_abilities,
                                   const std::function<int32_t(int32_t in_equipment_sub_index)>& in_ability_of,
                                   const std::function<void(int32_t in_equipment_sub_index,
                                                            const ns_ability::ability_stat_data& in_data)>& in_carry);

}  // namespace ns_unit
