#pragma once
// Chooses, once per unit, the normal-attack kind its brain uses: by hero or
// monster for the summoning and defending kinds, else by the unit's normal
// attack type; big monsters, towers and other kinds get none.
#include <cstdint>
#include <memory>

#include "combat/unit_attack_choice.h"

namespace ns_unit {

class unit;
class unit_attack_abstract;

class util_attack_make {
 public:
  static constexpr int32_t MULTI_COUNT_ALL = 9999;

  // The new kind object built from `choose_unit_attack`; none for NONE or while nobody builds kinds.
  std::shared_ptr<unit_attack_abstract> make_unit_attack(unit* in_unit) const;
  unit_attack_choice choose_unit_attack(const unit* in_unit) const;
  unit_attack_choice make_unit_attack_hero(int32_t in_hero_index, const unit& in_unit) const;
  unit_attack_choice make_unit_attack_monster(int32_t in_monster_index, const unit& in_unit) const;
  unit_attack_choice make_unit_attack_common(const unit* in_unit) const;
};

}  // namespace ns_unit
