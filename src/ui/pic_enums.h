#pragma once
// Enumerations of goods, rewards, keys, equipment and trophies that the
// buttons and pictures read. The owning subsystems add their other values
// (and move these beside their own code) when they are built.
#include <cstdint>

namespace ns_goods {
class goods_enum {
 public:
  enum goods_type : int32_t { NONE = -1, GOLD = 0, STAR_STONE = 1, CASH = 2, RUBY = 3, KEY_STONE = 4, END = 5 };
};
}  // namespace ns_goods

namespace ns_reward {
class reward_enum {
 public:
  // What a reward triple's index names; there is no kind 8.
  enum type : int32_t {
    NONE = -1,
    GOODS = 0,
    HERO = 1,
    HERO_FREE = 2,
    EQUIPMENT = 3,
    EQUIPMENT_FREE = 4,
    EQUIPMENT_HIDDEN = 5,
    EQUIPMENT_ANALYZE = 6,
    SOLDIER = 7,
    CARD = 9,
    CARD_FREE = 10,
    REWARD_BOX = 11,
    REWARD_BOX_KEY = 12,
    BOSS_INGREDIENT = 13,
    EQUIPMENT_INGREDIENT = 14,
    CARD_INGREDIENT = 15,
    UPGRADE_INGREDIENT = 16,
    TROPHY = 17,
    COLLECTION = 18,
    STORY_NOTE = 19,
    TROPHY_RANDOM = 20,
    REWARD_GACHA_ONE_MORE = 21,
    EQUIPMENT_HIDDEN_RANDOM = 22,
    OBJ_MAKE = 23,
    SOUL_STONE = 24,
    DUNGEON_KEY = 25,
    END = 26
  };
  // Which server refetch follows a reward the server granted.
  // (Scoped: their value names repeat those of `type`.)
  enum class take_type : int32_t { NONE = -1, GOODS = 0, RESERVE = 1, HERO = 2, TROPHY = 3, END = 4 };
  // Where an item can be obtained.
  enum class take_info_type : int32_t {
    NONE = -1,
    STAGE = 0,
    GUILD_BATTLE = 1,
    DUNGEON = 2,
    PVP_BASIC = 3,
    AD = 4,
    EQUIPMENT_DISASSEMBLE = 5,
    CARD_DISASSEMBLE = 6,
    OBJ_MAKE = 7,
    END = 8
  };
  // The survey's reward: 1000 star stones.
  static constexpr int32_t SURVEY_REWARD_TYPE = GOODS;
  static constexpr int32_t SURVEY_REWARD_INDEX = 1;
  static constexpr int64_t SURVEY_REWARD_VALUE = 1000;
};
}  // namespace ns_reward

namespace ns_reward_box_key {
class reward_box_key_enum {
 public:
  enum index : int32_t { NONE = -1, D = 0, C = 1, B = 2, A = 3, S = 4, S2 = 5, END = 6 };
};
}  // namespace ns_reward_box_key

namespace ns_equipment {
// The grade the pictures read. The equipment rules' constants and other
// enumerations are in items/equipment_enum.h, which builds on this.
class equipment_grade_enum {
 public:
  enum grade : int32_t { NONE = -1, D = 0, C = 1, B = 2, A = 3, SET = 4, END = 5 };
};
}  // namespace ns_equipment

namespace ns_trophy {
class trophy_enum {
 public:
  enum type : int32_t { NONE = -1, NORMAL = 0, HERO_STAT = 1 };
};
}  // namespace ns_trophy
