#pragma once
// The save types of the save registry. Only GAME has a provider and a file;
// the others exist because many stores name their type when they change.
#include <string_view>

namespace ns_save_data {

class save_data_enum {
 public:
  enum type : int {
    NONE = -1,
    HERO = 0,
    SOLDIER = 1,
    SOLDIER_EQUIP = 2,
    STAGE = 3,
    CARD = 4,
    CARD_EQUIP = 5,
    EQUIPMENT = 6,
    EQUIPMENT_EQUIP = 7,
    PARTY = 8,
    USER = 9,
    GAME = 10,
    TACTICS = 11,
    TACTICS_SAVE = 12,
    TROPHY = 13,
    EQUIPMENT_INGREDIENT = 14,
    EQUIPMENT_ANALYZE = 15,
    EQUIPMENT_MAKE = 16,
    CARD_INGREDIENT = 17,
    BOSS_INGREDIENT = 18,
    TUTORIAL = 19,
    STORY = 20,
    REWARD_BOX = 21,
    REWARD_BOX_KEY = 22,
    UPGRADE_INGREDIENT = 23,
    COLLECTION = 24,
    HERO_FREE = 25,
    EQUIPMENT_FREE = 26,
    CARD_FREE = 27,
    STORY_NOTE = 28,
    DUNGEON = 29,
    SOUL_STONE = 30,
    END = 31,
  };

  // The type's name in lower case ("game"); empty for NONE, END and unknown values.
  static std::string_view lower_name(type in_type);
};

}  // namespace ns_save_data
