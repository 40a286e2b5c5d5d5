#pragma once
// The shop's indexes (positions in "data/shop"), what a row sells, the banner
// kinds; the shop popup's tabs come with the popup.
#include <cstdint>

namespace ns_shop {

class shop_enum {
 public:
  enum index : int32_t {
    NONE = -1,
    GOLD_1 = 0,
    GOLD_2 = 1,
    GOLD_3 = 2,
    GOLD_4 = 3,
    HERO_PICK_NORMAL = 4,
    HERO_PICK_NORMAL_10 = 5,
    HERO_PICK_SELECT_NOT_HAVE = 6,
    EQUIPMENT_PICK_NORMAL = 7,
    EQUIPMENT_PICK_NORMAL_10 = 8,
    EQUIPMENT_PICK_TYPE = 9,
    EQUIPMENT_PICK_TYPE_10 = 10,
    CARD_PICK_NORMAL = 11,
    CARD_PICK_NORMAL_10 = 12,
    GACHA_BOX_SLIME = 13,
    GACHA_BOX_UNDEAD = 14,
    END = 15
  };
  // There is no category 0.
  enum class category : int32_t {
    NONE = -1,
    STAR_STONE = 1,
    GOLD = 2,
    HERO_PICK = 3,
    EQUIPMENT_PICK = 4,
    CARD_PICK = 5,
    GACHA_BOX = 6,
    END = 7
  };
  enum class banner_type : int32_t { NONE = -1, AD = 0, PACKAGE_FREE = 1, END = 2 };
};

}  // namespace ns_shop

// The shop popup, whose tabs ns_shop::shop::type name.
#include "shop/popup/shop.h"  // IWYU pragma: export
