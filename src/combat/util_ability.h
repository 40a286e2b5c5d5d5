#pragma once
// Questions on a unit's abilities and the taking back of what one maker
// unit gave: its (not infinite) ability entries and its permanent stat buffs.
#include <cstdint>
#include <vector>

namespace ns_ability {
class ability_container;
}

namespace ns_unit {

class unit;

class util_ability {
 public:
  static util_ability& instance();

  // The unit's container; null without unit or brain.
  static ns_ability::ability_container* abilities_of(const unit* in_unit);

  bool has_ability(const unit* in_unit, int32_t in_ability_index) const;
  bool has_ability(const ns_ability::ability_container* in_ability_data, int32_t in_ability_index) const;
  bool has_ability_bool(const unit* in_unit, int32_t in_ability_index) const;
  bool has_ability_bool(const ns_ability::ability_container* in_ability_data, int32_t in_ability_index) const;

  // Every entry the maker made that is not infinite; false when nothing could be looked at.
  bool remove_ability(unit* in_unit, const unit* in_maker_unit) const;
  bool remove_ability(ns_ability::ability_container* in_ability_container, const unit* in_maker_unit) const;
  bool remove_ability_using_list(ns_ability::ability_container* in_ability_container,
                                 const std::vector<int32_t>& in_list, const unit* in_maker_unit) const;
  bool remove_ability_internal(ns_ability::ability_container* in_ability_container, int32_t in_ability_index,
                               const unit* in_maker_unit) const;
  // The maker's permanent stat buffs on every stat of the unit.
  bool remove_stat(unit* in_unit, const unit* in_maker_unit) const;

 private:
  util_ability() = default;
  static bool is_maker_known(const unit* in_maker_unit);
};

}  // namespace ns_unit
