#pragma once
// Game-wide constants shared by many subsystems.

class game_enum {
 public:
  // Vertical bands of flying and ground units on the battlefield.
  static constexpr float UNIT_SKY_POS_Y_TOP = 3.0f;
  static constexpr float UNIT_SKY_POS_Y_MID = 2.15f;
  static constexpr float UNIT_SKY_POS_Y_BTM = 1.3f;
  static constexpr float UNIT_GROUND_POS_Y_TOP = 0.6f;
  static constexpr float UNIT_GROUND_POS_Y_MID = -0.7f;
  static constexpr float UNIT_GROUND_POS_Y_BTM = -2.0f;
  // Game speeds and their bounds.
  static constexpr float GAME_SPEED_1X = 1.0f;
  static constexpr float GAME_SPEED_2X = 2.0f;
  static constexpr float GAME_SPEED_3X = 3.0f;
  static constexpr float GAME_SPEED_MIN = 1.0f;
  static constexpr float GAME_SPEED_MAX = 3.0f;
  // Grey levels; the opaque colours GRAY* have red, green and blue at that level.
  static constexpr float GRAY_VALUE = 0.57f;
  static constexpr float GRAY_LITTLE_DEEP_VALUE = 0.35f;
  static constexpr float GRAY_DEEP_VALUE = 0.2f;
  struct rgba {
    float r, g, b, a;
  };
  static constexpr rgba GRAY{GRAY_VALUE, GRAY_VALUE, GRAY_VALUE, 1.0f};
  static constexpr rgba GRAY_LITTLE_DEEP{GRAY_LITTLE_DEEP_VALUE, GRAY_LITTLE_DEEP_VALUE, GRAY_LITTLE_DEEP_VALUE, 1.0f};
  static constexpr rgba GRAY_DEEP{GRAY_DEEP_VALUE, GRAY_DEEP_VALUE, GRAY_DEEP_VALUE, 1.0f};
  // Seconds a battle lasts.
  static constexpr float BATTLE_DURATION = 300.0f;
  static constexpr float BATTLE_OFF_VS_OFF_INTERNAL = 5.0f;
  // Upper bounds of the gold add ratio, after a won and after a failed battle.
  static constexpr float GOLD_ADD_RATIO_MAX = 2.0f;
  static constexpr float GOLD_ADD_WHEN_FAIL_RATIO_MAX = 1.0f;
  // Text colours of a raised and of a lowered stat.
  static constexpr const char* STR_COLOR_STAT_UP = "#00CCCC";
  static constexpr const char* STR_COLOR_STAT_DOWN = "#FF0000";
  // Seconds of the two game-speed boosts (advertisement, purchase).
  static constexpr int GAME_SPEED_BUFF_AD_SEC = 1800;
  static constexpr int GAME_SPEED_BUFF_BUY_SEC = 7200;
  // Ranking rows fetched per request.
  static constexpr int RANKING_LOAD_COUNT_ONE_TIME = 20;
  // Seconds of the pick presentation.
  static constexpr float PICK_BRIGHT_TIME = 1.0f;
  static constexpr float PICK_DELAY = 1.3f;
  static constexpr float PICK_DELAY_SHORT = 0.8f;

  // Phase of a battle, as announced by the hub event `game_state_set`.
  enum state : int { INTRO = 0, READY = 1, BATTLE = 2 };
  // Banner texts of a battle.
  enum text_type : int { START = 0, CLEAR = 1, FAIL = 2, VS_APPEAR = 3, VS_START = 4, WIN = 5, LOSE = 6 };
  // What the client does by itself after a stage battle.
  enum auto_type : int {
    NONE = -1,
    NEXT_NONE = 0,
    NEXT_LV_LAST_LV_REPEAT = 1,
    NEXT_LV_NEXT_STAGE_MOVE = 2,
    NEXT_LV_NEXT_STAGE_MOVE_WHEN_FAIL = 3,
    NEXT_STAGE_BRANCH_STOP = 4,
    NEXT_STAGE_BRANCH_MOVE = 5,
    END = 6
  };
  // The server region the session asks for its server list.
  enum server_type : int { KR = 0, US = 1 };
};
