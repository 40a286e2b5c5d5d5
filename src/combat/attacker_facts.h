#pragma once
// What the damage formula knows of the attacker: its kind and index, sub
// type, position, range and monster type. Taken from the attacker's main
// unit, or from a damage-over-time entry whose maker may be gone.
#include <cstdint>

#include "frame/battle_enums.h"

namespace ns_unit {

class unit;

struct attacker_facts {
  int32_t unit_type = unit_enum::NONE;
  int32_t unit_index = -1;
  int32_t unit_sub_type = -1;
  unit_enum::pos_type pos_type = unit_enum::pos_type::NONE;
  unit_enum::range_type range_type = unit_enum::range_type::SHORT;
  int32_t monster_type = -1;
  const unit* from = nullptr;
};

// SKILL, SKILL_UNABLE_DODGE, SKILL_DIRECT, and SKILL_DPS when asked to include damage over time.
constexpr bool is_skill_attack(int32_t in_attack_type, bool in_include_dps) {
  switch (in_attack_type) {
    case unit_enum::SKILL:
    case unit_enum::SKILL_UNABLE_DODGE:
    case unit_enum::SKILL_DIRECT:
      return true;
    case unit_enum::SKILL_DPS:
      return in_include_dps;
    default:
      return false;
  }
}

}  // namespace ns_unit
