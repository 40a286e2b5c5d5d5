#pragma once
// Whether a side attacks or defends its crystal line: the values of a side's
// battle_type (team_abstract answers it as an int).
namespace ns_team {

enum class team_battle_type : int { NONE = -1, OFFENSE = 0, DEFENSE = 1 };

constexpr bool is_defense_battle_type(int in_battle_type) {
  return in_battle_type == static_cast<int>(team_battle_type::DEFENSE);
}

}  // namespace ns_team
