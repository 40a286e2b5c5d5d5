#pragma once
// The card vocabulary: limits of a card store, the catalogue indices, kinds,
// free-ticket kinds and the store's own sort kinds.
#include <cstdint>

namespace ns_card {

class card_enum {
 public:
  static constexpr int32_t MAX_LV_DEFAULT = 10;
  static constexpr float DISASSEMBLE_RATIO = 0.6f;
  static constexpr int32_t DEFAULT_INVENTORY_COUNT = 100;
  static constexpr int32_t ADD_INVENTORY_COUNT = 20;
  static constexpr int32_t MAX_INVENTORY_COUNT = 300;
  static constexpr int32_t COST_TYPE_INVENTORY_ADD = 1;  // star stones

  // Catalogue cards: TYPE<n> = n for 0..40, MONSTER_<n> = 40 + n, then two more normal cards.
  enum index : int32_t {
    NONE = -1,
    TYPE0 = 0,
    TYPE40 = 40,
    MONSTER_1 = 41,
    MONSTER_10 = 50,
    TYPE41 = 51,
    TYPE42 = 52,
    END = 53,
  };
  // Kinds; their names repeat in other enumerations, so they are scoped.
  enum class type : int32_t { NONE = -1, SKILL = 0, BUFF = 1, DEBUFF = 2, SUMMON = 3, MONSTER = 4, END = 5 };
  enum class pick_type : int32_t { NONE = -1, NORMAL = 0, SELECT_NOT_HAVE = 1, SELECT = 2, END = 3 };
  enum class sort_type : int32_t { NONE = -1, PARTY = 0, LV = 1, TYPE = 2, END = 3 };

  static bool is_normal_type(type in_type) { return in_type >= type::SKILL && in_type <= type::SUMMON; }
};

}  // namespace ns_card
