#pragma once
// Which stats are percentages: every stat but the flat ones, range and the
// display-only ones. It decides how a ratio applies to a stat.
#include "frame/battle_enums.h"

namespace ns_stat_obj {

constexpr bool is_percent_unit(int in_stat_index) {
  using ns_unit::stat_enum;
  switch (in_stat_index) {
    case stat_enum::ATTACK:
    case stat_enum::DEFENSE:
    case stat_enum::SKILL_ATTACK:
    case stat_enum::SKILL_DEFENSE:
    case stat_enum::HP:
    case stat_enum::RANGE:
    case stat_enum::NORMAL_ATTACK_TYPE:
    case stat_enum::DPS:
      return false;
    default:
      return true;
  }
}

}  // namespace ns_stat_obj
