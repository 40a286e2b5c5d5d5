#pragma once
// The kinds of battle effect and of visual object that bullets, skill
// objects and the hit path choose from.
#include <cstdint>

namespace ns_effect {

struct effect_enum {
  enum type : int32_t {
    NONE = -1, DEAD = 0, ATTACK1 = 1, SKILL_SYMBOL = 2, SKILL_SYMBOL_MONSTER = 3, BOMB1 = 4, BOMB2 = 5,
    PINK_FLARE = 6, HEAL_PRING = 7, THUNDER = 8, THUNDER_BLACK = 9, THUNDER_RED = 10, LIGHTNING = 11,
    CRITICAL = 12, MISS = 13, HEAL_MIU = 14, ATTACK_SWORD = 15, IRONBALL = 16, BUBBLE_MSG = 17,
    TALK_ICON = 18, DUST1 = 19, END = 20,
  };
  enum class obj_type : int32_t { NONE = -1, SPINE = 0, PARTICLE = 1, END = 2 };
};

}  // namespace ns_effect

namespace ns_particle {

struct particle_enum {
  enum type : int32_t {
    NONE = -1, HIT_NORMAL_1 = 0, HIT_SLAM_1 = 1, DUST_1 = 2, DUST_1_MID = 3, BUFF_CIRCLE = 4,
    BUFF_CIRCLE_ENEMY = 5, DEBUFF_CIRCLE = 6, APPEAR_CIRCLE = 7, BLAST_CLOUD = 8, GOLD_BLAST = 9,
    GOLD_BLAST2 = 10, EXPLOSION_SOUL1 = 11, EXPLOSION_TAIL_FIRE = 12, EXPLOSION_TAIL_PINK = 13, END = 14,
  };
  enum class scale_type : int32_t { NONE = 0, SCALE = 1, START_SIZE = 2 };
  enum class pos_type : int32_t { CENTER = 0, BTM = 1 };
};

}  // namespace ns_particle
