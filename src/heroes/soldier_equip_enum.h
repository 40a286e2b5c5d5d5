#pragma once
// The soldier slots of a hero: three slots (the last one for SPECIAL
// soldiers), the eight cells of the 3x3 grid around the hero and the answers
// of the slot rule.

namespace ns_soldier_equip {

class soldier_equip_enum {
 public:
  static constexpr int MAX_SLOT_COUNT = 3;
  static constexpr int SPECIAL_SLOT = 2;

  // The centre cell is the hero's own and has no value.
  enum pos_type : int {
    NONE = -1,
    LEFT_TOP = 0, CENTER_TOP = 1, RIGHT_TOP = 2, LEFT_MID = 3, RIGHT_MID = 4, LEFT_BTM = 5, CENTER_BTM = 6,
    RIGHT_BTM = 7,
    END = 8,
  };
  enum equip_result : int {
    SUCC = 0, FAIL_NOT_EXIST = 1, FAIL_POS = 2, FAIL_SLOT_SPECIAL = 3, FAIL_SLOT_NORMAL = 4, RESULT_END = 5,
  };
};

}  // namespace ns_soldier_equip
