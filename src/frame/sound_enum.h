#pragma once
// The sound service's enumerations: effect types, music groups and the track
// indices of two groups.
#include <cstdint>

namespace ns_sound {

class sound_enum {
 public:
  // Each is scoped (effect_type::BTN_CLICK) since their NONE and END would
  // clash; the values stay ints.
  struct effect_type {
    enum value : int32_t {
      NONE = -1,
      BTN_CLICK = 0,
      GOLD_PICK = 1,
      LEVEL_UP = 2,
      ATTACK_SWORD_1 = 3,
      ATTACK_SWORD_2 = 4,
      ATTACK_BOW_1 = 5,
      ATTACK_BOW_2 = 6,
      SKILL_FIREBALL = 7,
      SKILL_THUNDER = 8,
      APPEAR = 9,
      ATTACK_SWORD_3 = 10,
      ATTACK_SWORD_4 = 11,
      ATTACK_AXE_1 = 12,
      ATTACK_KNIFE_1 = 13,
      ATTACK_KNIFE_2 = 14,
      EARCHQUAKE_SHORT = 15,
      PICK = 16,
      DISASSEMBLE = 17,
      BOMB = 18,
      END = 19,
    };
  };
  struct group_type {
    enum value : int32_t { NONE = -1, WORLD = 0, GAME = 1, DUNGEON = 2, PVP = 3, END = 4 };
  };
  struct bgm_world_type {
    enum value : int32_t { TYPE_1 = 0, TYPE_2 = 1, END = 2 };
  };
  struct bgm_game_type {
    enum value : int32_t { TYPE_1 = 0, END = 1 };
  };
};

}  // namespace ns_sound
