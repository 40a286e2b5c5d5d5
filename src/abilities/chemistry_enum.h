#pragma once
// The vocabulary of party chemistry: line, slot and team buff types and the
// fixed scores, thresholds and ratios the rules use.
#include "frame/battle_enums.h"

namespace ns_chemistry {

class chemistry_enum {
 public:
  // Scoped: the line and slot types share their member names.
  enum class line_type : int { NONE = 0, BAD = 1, NORMAL = 2, SUPER = 3 };
  enum class slot_buff_type : int { NONE = 0, BAD = 1, NORMAL = 2, SUPER = 3 };
  enum class team_buff_type : int { TYPE_1 = 0, TYPE_2 = 1, TYPE_3 = 2, TYPE_4 = 3, TYPE_5 = 4 };

  static constexpr int LINE_SCORE_SUPER = 100;
  static constexpr int LINE_SCORE_NORMAL = 50;
  static constexpr int LINE_SCORE_BAD = -100;
  static constexpr int SLOT_SCORE_SUPER = 20;
  static constexpr int SLOT_SCORE_NORMAL = 10;
  static constexpr int SLOT_SCORE_BAD = 0;
  static constexpr int SLOT_BUFF_NORMAL_START = 0;
  static constexpr int SLOT_BUFF_SUPER_START = 100;
  static constexpr float SLOT_BUFF_RATIO_SUPER = 0.2f;
  static constexpr float SLOT_BUFF_RATIO_NORMAL = 0.0f;
  static constexpr float SLOT_BUFF_RATIO_BAD = -0.4f;
  static constexpr int TEAM_SCORE_MAX = 140;
  static constexpr int TEAM_BUFF_TYPE_1_START = 0;
  static constexpr int TEAM_BUFF_TYPE_2_START = 20;
  static constexpr int TEAM_BUFF_TYPE_3_START = 40;
  static constexpr int TEAM_BUFF_TYPE_4_START = 80;
  static constexpr int TEAM_BUFF_TYPE_5_START = 120;
  static constexpr float TEAM_BUFF_RATIO_TYPE_1 = -0.2f;
  static constexpr float TEAM_BUFF_RATIO_TYPE_2 = -0.1f;
  static constexpr float TEAM_BUFF_RATIO_TYPE_3 = 0.0f;
  static constexpr float TEAM_BUFF_RATIO_TYPE_4 = 0.05f;
  static constexpr float TEAM_BUFF_RATIO_TYPE_5 = 0.1f;
  static constexpr ns_unit::stat_enum::index BUFF_STAT_TYPE = ns_unit::stat_enum::HP;
};

// The party grid's cells; MID_MID is the centre, the others form the ring.
class party_slot {
 public:
  enum slot_type : int {
    NONE = -1,
    LAST_TOP = 0,
    MID_TOP = 1,
    FIRST_TOP = 2,
    LAST_MID = 3,
    MID_MID = 4,
    FIRST_MID = 5,
    LAST_BTM = 6,
    MID_BTM = 7,
    FIRST_BTM = 8,
    END = 9,
  };
};

// What a hero's static row says for chemistry.
class hero_kind {
 public:
  enum home_type : int { HOME_NONE = -1, EAST = 0, WEST = 1, SOUTH = 2, NORTH = 3, UNKNOWN = 4, HOME_END = 5 };
};

}  // namespace ns_chemistry
