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
  // What the world map writes under each stage node (kept in the settings).
  enum filter_type : int {
    NONE = -1,
    DEFAULT = 0,
    STAGE_NAME = 1,
    STAGE_LV = 2,
    MONSTER_LV = 3,
    GOLD = 4,
    EXP = 5,
    REWARD = 6,
    GUILD_STAGE_REWARD = 7,
    GUILD_PARTY_INFO = 8,
    GUILD_USER = 9,
    GUILD_BUFF = 10,
    STAGE_INDEX = 11,
    STORY = 12,
    END = 13,
  };
};
}  // namespace map

namespace ns_pvp {
class pvp_enum {
 public:
  // An arena or guild battle's outcome; the settings file keeps the reserved ones.
  enum battle_result : int { LOSE = 0, WIN = 1 };
};
}  // namespace ns_pvp
