#pragma once
// The statistics a battle counts per unit.
namespace ns_battle_stat {

class battle_stat_enum {
 public:
  enum type : int {
    NONE = -1,
    KILL = 0,
    ATTACK_TOTAL = 1,
    ATTACK_NORMAL = 2,
    ATTACK_SKILL = 3,
    ATTACK_ETC = 4,
    HURT_TOTAL = 5,
    HURT_NORMAL = 6,
    HURT_SKILL = 7,
    HURT_ETC = 8,
    HEAL = 9,
    END = 10,
  };
};

}  // namespace ns_battle_stat
