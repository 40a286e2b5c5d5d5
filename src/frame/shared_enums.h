#pragma once
// Enumerations of higher subsystems that the frame's event hub carries. They
// live here so the hub needs nothing above the frame; their own subsystems add
// the rest of their enumeration classes beside them.

namespace ns_team {
class team_enum {
 public:
  // The side of a battle.
  enum team_type : int { NONE = -1, MY_TEAM = 0, ENEMY_TEAM = 1, END = 2 };
};
}  // namespace ns_team

namespace map {
class map_enum {
 public:
  // Who attacks in a stage battle.
  enum battle_type : int { DEFENSE = 0, OFFENSE = 1, VS = 2 };
};
}  // namespace map
