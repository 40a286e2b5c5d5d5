#pragma once
// The two numberings of the battle modes' states. The dungeons end with
// CAMERA_TRIP 9 and the results 10, 11; the guild battles, the arena, the
// tower and the dark eye put CLEAR 7, CLEAR_RESULT 8, FAIL 9, FAIL_RESULT 10
// and CAMERA_TRIP 11. A mode's `enums` derives from its numbering; guards
// follow the mode's own numbers.
namespace ns_battle_mode {

struct dungeon_numbers {
  enum state_type : int {
    NONE = -1,
    IDLE = 0,
    BRIDGE = 1,
    MAKE_MY_TEAM = 2,
    MAKE_ENEMY_TEAM = 3,
    MAKE_ETC = 4,
    READY = 5,
    BATTLE = 6,
    CLEAR = 7,
    FAIL = 8,
    CAMERA_TRIP = 9,
    CLEAR_RESULT = 10,
    FAIL_RESULT = 11,
    END = 12,
  };
};

struct battle_numbers {
  enum state_type : int {
    NONE = -1,
    IDLE = 0,
    BRIDGE = 1,
    MAKE_MY_TEAM = 2,
    MAKE_ENEMY_TEAM = 3,
    MAKE_ETC = 4,
    READY = 5,
    BATTLE = 6,
    CLEAR = 7,
    CLEAR_RESULT = 8,
    FAIL = 9,
    FAIL_RESULT = 10,
    CAMERA_TRIP = 11,
    END = 12,
  };
};

}  // namespace ns_battle_mode
