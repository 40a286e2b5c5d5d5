#pragma once
// The battlefield object kinds by their row in "data/game_obj", and the
// direction values its "d_d" key may hold.
#include <cstdint>

namespace ns_unit::game_obj {

class game_obj_enum {
 public:
  enum index : int32_t {
    NONE = -1,
    CRYSTAL = 0,
    DEFENSE_LINE = 1,
    DEFENSE_TOWER_UP = 2,
    DEFENSE_TOWER_DOWN = 3,
    DEFENSE_TOWER_MONSTER = 4,
    DEFENSE_TOWER_MONSTER_SKY = 5,
    GHOST = 6,
    DURION_BALL = 7,
    SWORD_SPIRIT = 8,
    POBI_GHOST = 9,
    BLACK_BALL = 10,
    DEFENSE_TOWER_BALL_UP = 11,
    DEFENSE_TOWER_BALL_DOWN = 12,
    DRUM = 13,
    DEFENSE_CUBE = 14,
    DEFENSE_BALL = 15,
    DARK_EYE = 16,
    END = 17
  };
};

}  // namespace ns_unit::game_obj
