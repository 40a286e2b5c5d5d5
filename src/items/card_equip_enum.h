#pragma once
// Deck limits and the placement and reset results.
#include <cstdint>

namespace ns_card_equip {

class card_equip_enum {
 public:
  static constexpr int32_t SET_COUNT = 5;
  static constexpr int32_t SET_COUNT_PVP_BASIC = 2;
  static constexpr int32_t SET_COUNT_GUILD_BATTLE = 1;
  static constexpr int32_t MAX_SLOT_COUNT = 5;
  static constexpr int32_t MONSTER_CARD_SLOT_INDEX = 4;

  enum class equip_result : int32_t { FAIL = 0, FAIL_SAME_TYPE = 1, FAIL_IMPROPER_TYPE = 2, SUCC = 3, SUCC_EXCHANGE = 4 };
  enum class reset_result : int32_t { FAIL = 0, SUCC = 1, SUCC_EMPTY = 2 };
  enum class equip_type : int32_t { FROM_INVEN = 0, FROM_PARTY = 1 };
};

// One changed slot of a deck: the slot and the card now in it (-1 emptied).
struct card_equip_data {
  int32_t slot = -1;
  int32_t inventory_index = -1;
  bool is_valid() const { return slot >= 0; }
};

}  // namespace ns_card_equip
