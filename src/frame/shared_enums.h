#pragma once
// Enumerations of higher subsystems that the frame's event hub carries. They
// live here so the hub needs nothing above the frame; their own subsystems add
// the rest of their enumeration classes beside them.

namespace ns_team {
class team_enum {
 public:
  // The side of a battle.
  enum team_type : int { NONE = -1, MY_TEAM = 0, ENEMY_TEAM = 1, END = 2 };
  // A side's role in the current battle (the map's battle type runs the other way).
  enum class battle_type : int { NONE = -1, OFFENSE = 0, DEFENSE = 1 };
};
}  // namespace ns_team

namespace map {
class map_enum {
 public:
  static constexpr int START_STAGE_INDEX = 0;  // always playable, never a link target
  static constexpr int GOLD_BASE = 400;
  static constexpr int GOLD_ADD_USING_UNIT_LV = 20;
  static constexpr int GOLD_MAX = 6000;
  static constexpr int GOLD_MAX_ALL = 18000;
  static constexpr int EXP_BASE = 45;
  static constexpr int EXP_MAX = 3000;
  static constexpr int EXP_ADD_USING_UNIT_LV = 4;
  static constexpr int ENEMY_MAX_COUNT = 150;
  static constexpr float ZOOM_MAX = 1.0f;
  static constexpr float ZOOM_DEFAULT = 0.8f;
  static constexpr int BG_COUNT_NORMAL = 11;
  static constexpr int FIELD_COUNT_NORMAL = 11;
  static constexpr float FAIL_EXP_RATIO = 0.1f;
  static constexpr int STAY_ENABLE_STAGE_LV = 11;

  // The enumerations added with the stage table are scoped: their value names
  // repeat one another and those of the two below.
  enum class stage_type : int { NORMAL = 0, DUNGEON = 1, DARK_EYE = 2, INFINITY_TOWER = 3, HOLLY = 4, ETC2 = 5 };
  // The answer of every check whether a stage may start.
  enum class start_result : int {
    OK = 0,
    FAIL = 1,
    FAIL_NOT_CLEAR_PREV = 2,
    FAIL_BETA = 3,
    FAIL_SAME_GUILD = 4,
    FAIL_REGION_MAX = 5,
    FAIL_NOT_CLEAR = 6,
    FAIL_MY_REGION_NEAR = 7,
  };
  // The world map's collection counters.
  enum class stat_type : int {
    NONE = -1,
    STAGE = 0,
    STAGE_15 = 1,
    FLAG = 2,
    REWARD_BOX = 3,
    STORY_NOTE = 4,
    TROPHY = 5,
    OBJ_MAKE = 6,
    DUNGEON = 7,
    HOLLY = 8,
    DARK_EYE = 9,
    END = 10,
  };
  // How a link between two stage nodes is drawn.
  enum class line_type : int {
    NORMAL = 0,
    CLEAR = 1,
    MAX_LV = 2,
    MAX_LV_15 = 3,
    GUILD_TEAM_1 = 4,
    GUILD_TEAM_2 = 5,
    GUILD_TEAM_3 = 6,
  };
  // A fixed reward of a stage level, or a candidate of the reward card.
  enum class reward_appear_type : int { NORMAL = 0, SUB = 1 };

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
// The constants both player-against-player modes share.
class pvp_enum {
 public:
  static constexpr const char* STR_COLOR_WIN = "#00FFFF";
  static constexpr const char* STR_COLOR_LOSE = "#FF0000";
  struct rgba {
    float r, g, b, a;
  };
  static constexpr rgba COLOR_WIN{0.0f, 1.0f, 1.0f, 1.0f};
  static constexpr rgba COLOR_LOSE{1.0f, 0.0f, 0.0f, 1.0f};

  // An arena or guild battle's outcome; the settings file keeps the reserved ones.
  enum battle_result : int { LOSE = 0, WIN = 1 };
  // Which side the player was on.
  enum attack_type : int { DEFENSE = 0, ATTACK = 1 };
  // The player's score against the opponent's before the battle.
  enum score_sub_type : int { MY_SCORE_SMALL = 0, MY_SCORE_DRAW = 1, MY_SCORE_BIG = 2 };
  // Why a start failed; the number is shown in the "PVP_FAIL" text.
  enum ERROR : int { MAINTENANCE = 0, VERSION = 1, FIND_ENEMY = 2, ENEMY_INFO = 3 };
};
}  // namespace ns_pvp
