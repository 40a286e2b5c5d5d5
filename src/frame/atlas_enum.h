#pragma once
// The sprite atlases of the client, by the type every picture names.
#include <cstdint>

namespace ns_atlas {

class atlas_enum {
 public:
  enum type : int32_t {
    NONE = -1,
    INGAME = 0,
    COMMON = 1,
    COMMON2 = 2,
    HERO_PIC = 3,
    HERO_BIG_PIC = 4,
    SHOP = 5,
    TACTICS = 6,
    HERO_MANAGE = 7,
    CARD_PIC = 8,
    CARD_MONSTER_PIC = 9,
    SOLDIER_PIC = 10,
    EQUIPMENT1_PIC = 11,
    EQUIPMENT2_PIC = 12,
    TROPHY_PIC = 13,
    MONSTER_PIC = 14,
    BOSS_INGREDIENT_PIC = 15,
    TALK_PIC = 16,
    END = 17,
  };
};

}  // namespace ns_atlas
