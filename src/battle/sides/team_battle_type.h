#pragma once
// Whether a side attacks or defends its crystal line: the values of a side's
// battle_type (team_abstract answers it as an int). The side's role is the
// team enumeration's; this name stays for the making and placement rules.
#include "frame/shared_enums.h"

namespace ns_team {

using team_battle_type = team_enum::battle_type;

constexpr bool is_defense_battle_type(int in_battle_type) {
  return in_battle_type == static_cast<int>(team_battle_type::DEFENSE);
}

}  // namespace ns_team
