#pragma once
// The attack kind and the damage kind of one hit, from the attacker's kind
// and the conversion tables; NORMAL where no table has an entry.
#include <cstdint>

#include "frame/battle_enums.h"

namespace ns_unit {
class unit;
}

namespace ns_bullet {

class util_bullet {
 public:
  using attack_type = ns_unit::unit_enum::attack_type;
  using damage_type = ns_unit::unit_enum::damage_type;

  // SKILL for a skill hit, else SUB for a sub hit, else a monster's own kind or NORMAL.
  attack_type get_attack_type(const ns_unit::unit* in_from, bool in_is_skill_attack, bool in_is_sub_attack) const;
  // SKILL for a skill hit, else the attacker kind's table entry, else NORMAL.
  damage_type get_damage_type(const ns_unit::unit* in_from, bool in_is_skill_attack) const;
  // The kind of the hero's weapon: 23 + sub type for a sword, bow or cane; -1 otherwise.
  int32_t get_damage_type_using_hero_type(int32_t in_hero_index) const;

 private:
  int32_t get_hero_damage_type(int32_t in_hero_index) const;
};

}  // namespace ns_bullet
