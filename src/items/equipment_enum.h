/*
 * Collects the limits, ratios, colours, item indices and enumerations that equipment code shares,
 * all fixed at compile time. The class holds no state and is used only as a scope. Most
 * enumerations use -1 for no value and close with END, which is one past the last real value and
 * so doubles as a count for loops that start at 0.
 */
#pragma once
// Equipment's rule constants and enumerations.
#include <cstdint>

#include "ui/pic_enums.h"

namespace ns_equipment {
// The constants every part of the equipment feature shares. The scoped
// enumerations repeat value names (NONE, END, B, A), so only `grade`, which
// the pictures read unscoped (and which comes from there), stays plain.
class equipment_enum : public equipment_grade_enum {
 public:
  static constexpr int32_t MAX_REINFORCEMENT_LV = 20;
  // An inventory grows from 100 to 300 in steps of 20, which makes ten additions: (300 - 100) /
  // 20.
  static constexpr int32_t DEFAULT_INVENTORY_COUNT = 100;
  static constexpr int32_t ADD_INVENTORY_COUNT = 20;
  static constexpr int32_t MAX_INVENTORY_COUNT = 300;
  static constexpr int32_t COST_TYPE_INVENTORY_ADD = 1;  // star stones
  // Fractions of one, not percentages: 0.075f is 7.5 percent. The PREMIUM values add up to 0.5 and
  // the NORMAL values to 0.55, so neither group covers the whole range by itself.
  static constexpr float PICK_PROB_GRADE_B_SET = 0.075f;
  static constexpr float PICK_PROB_GRADE_B_A = 0.075f;
  static constexpr float PICK_PROB_PREMIUM_SET = 0.05f;
  static constexpr float PICK_PROB_PREMIUM_A = 0.05f;
  static constexpr float PICK_PROB_PREMIUM_B = 0.4f;
  static constexpr float PICK_PROB_NORMAL_SET = 0.025f;
  static constexpr float PICK_PROB_NORMAL_A = 0.025f;
  static constexpr float PICK_PROB_NORMAL_B = 0.2f;
  static constexpr float PICK_PROB_NORMAL_C = 0.3f;
  static constexpr float PICK_PROB_LOW_C = 0.3f;
  static constexpr const char* TXT_COLOR_STR_GRADE_D = "#FFFFFF";
  static constexpr const char* TXT_COLOR_STR_GRADE_C = "#009966";
  static constexpr const char* TXT_COLOR_STR_GRADE_B = "#07DEE6";
  static constexpr const char* TXT_COLOR_STR_GRADE_A = "#F9680C";
  static constexpr const char* TXT_COLOR_STR_GRADE_SET = "#CC00FF";
  static constexpr const char* TXT_COLOR_STR_GRADE_HIDDEN = "#999999";
  static constexpr float IMPROPER_TYPE_STAT_RATIO = 0.3f;
  static constexpr float IMPROPER_TYPE_ABILITY_RATIO = 0.35f;
  static constexpr float DISASSEMBLE_RATIO = 0.6f;
  static constexpr float SELL_RATIO = 0.6f;
  static constexpr int32_t SET_COUNT_MIN = 2;
  static constexpr int32_t SET_COUNT_MAX = 4;
  // Indices of one name family are not contiguous (the LAVA sword is 85, the bow 472), so a family
  // has to be tested value by value and not as a range.
  static constexpr int32_t EQUIPMENT_INDEX_LAVA_SWORD = 85;
  static constexpr int32_t EQUIPMENT_INDEX_LAVA_BOW = 472;
  static constexpr int32_t EQUIPMENT_INDEX_LAVA_CANE = 473;
  static constexpr int32_t EQUIPMENT_INDEX_LAVA_NECKLACE = 474;
  static constexpr int32_t EQUIPMENT_INDEX_DROY_NACKLACE = 475;
  static constexpr int32_t EQUIPMENT_INDEX_MARTIN_SWORD = 80;
  static constexpr int32_t EQUIPMENT_INDEX_MARTIN_BOW = 479;
  static constexpr int32_t EQUIPMENT_INDEX_MARTIN_CANE = 480;
  static constexpr int32_t EQUIPMENT_INDEX_MARTIN_NACKLACE_A = 481;

  // The values are also the slot keys of a hero's wear record, which makes one slot for each
  // number from 0 up to END. Keep them contiguous and add a new type before END, or the record
  // will lack its slot.
  enum class type : int32_t { NONE = -1, WEAPON = 0, SHIELD = 1, RING = 2, NECKLACE = 3, END = 4 };
  enum class sub_type : int32_t { NONE = -1, SWORD = 0, BOW = 1, CANE = 2, END = 3 };
  enum class grade_type : int32_t { NONE = -1, NORMAL = 0, PREMIUM = 1, B = 2, A = 3, CHOICE = 4, END = 5 };
  enum class equip_result : int32_t {
    NONE = -1, OK = 0, FAIL_NOT_EXIST = 1, FAIL_NOT_ENABLE_TYPE = 2, FAIL_ALREADY_EQUIPPED = 3, FAIL_PVP = 4,
    FAIL_HIDDEN = 5, END = 6
  };
  // Up to PREMIUM_NECKLACE the values form blocks of five: the general pick, then one per item
  // type in the order of `type`. A typed pick is therefore block start + 1 + type: ABOVE_A_RING is
  // 10 + 1 + 2 = 13. LOW has no typed variants.
  enum class pick_type : int32_t {
    NONE = -1,
    NORMAL = 0, NORMAL_WEAPON = 1, NORMAL_SHIELD = 2, NORMAL_RING = 3, NORMAL_NECKLACE = 4,
    ABOVE_B = 5, ABOVE_B_WEAPON = 6, ABOVE_B_SHIELD = 7, ABOVE_B_RING = 8, ABOVE_B_NECKLACE = 9,
    ABOVE_A = 10, ABOVE_A_WEAPON = 11, ABOVE_A_SHIELD = 12, ABOVE_A_RING = 13, ABOVE_A_NECKLACE = 14,
    SELECT_B = 15, SELECT_B_WEAPON = 16, SELECT_B_SHIELD = 17, SELECT_B_RING = 18, SELECT_B_NECKLACE = 19,
    SELECT_A = 20, SELECT_A_WEAPON = 21, SELECT_A_SHIELD = 22, SELECT_A_RING = 23, SELECT_A_NECKLACE = 24,
    PREMIUM = 25, PREMIUM_WEAPON = 26, PREMIUM_SHIELD = 27, PREMIUM_RING = 28, PREMIUM_NECKLACE = 29,
    LOW = 30, END = 31
  };
  // NONE is 0 here, not -1 as in the other enumerations, so a test for a negative value does not
  // detect it.
  enum class appear_type : int32_t { NONE = 0, PICK = 1, DUNGEON = 2 };
};
}  // namespace ns_equipment
