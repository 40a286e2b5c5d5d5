#pragma once
// The party subsystem's constants and result codes. A party slot index is
// 3 x row + column (rows TOP, MID, BTM; columns LAST, MID, FIRST); joker
// slots are 0..4 and have no names. Hero -1 means "no hero" everywhere.
#include <cstdint>

namespace ns_party {

class party_enum {
 public:
  static constexpr int32_t SET_COUNT = 5;
  static constexpr int32_t SET_COUNT_PVP_BASIC = 2;
  static constexpr int32_t SET_COUNT_GUILD_BATTLE = 1;
  static constexpr int32_t MAX_PARTY_COUNT = 7;
  static constexpr int32_t PARTY_SLOT_COUNT = 9;
  static constexpr int32_t MAX_JOKER_COUNT = 2;
  static constexpr int32_t JOKER_SLOT_COUNT = 5;

  enum class party_set_result : int32_t {
    FAIL = 0,
    FAIL_MIN = 1,
    FAIL_FULL = 2,
    SUCC = 3,
    SUCC_PARTY_EXCHANGE = 4,
    SUCC_JOKER_TO_PARTY_EXCHANGE = 5
  };
  enum class joker_set_result : int32_t {
    FAIL = 0,
    FAIL_MIN = 1,
    SUCC = 2,
    SUCC_JOKER_EXCHANGE = 3,
    SUCC_PARTY_TO_JOKER_EXCHANGE = 4
  };
  enum class reset_result : int32_t { FAIL = 0, SUCC = 1, SUCC_EMPTY = 2 };
  enum class warning_type : int32_t {
    UNKNOWN = 0,
    OK = 1,
    PARTY_EMPTY = 2,
    PARTY_PARTY_ENABLE = 3,
    PARTY_JOKER_ENABLE = 4,
    EQUIPMENT_ENABLE = 5,
    CARD_ENABLE = 6,
    SOLDIER_ENABLE = 7
  };
  enum slot_type : int32_t {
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
    END = 9
  };
  // Where a hero picked up for placement comes from.
  enum class equip_type : int32_t { FROM_INVEN = 0, FROM_PARTY = 1, FROM_JOKER = 2 };
  // How equipment and soldiers follow a party load.
  enum class load_type : int32_t { NONE = 0, NORMAL_NEED_CHECK = 1, NORMAL = 2, FORCE = 3 };
};

}  // namespace ns_party
