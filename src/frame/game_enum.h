#pragma once
// Game-wide constants shared by many subsystems.

class game_enum {
 public:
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
