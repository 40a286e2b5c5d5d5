#pragma once
// Which normal-attack kind object a unit's brain uses, with its settings;
// the normal attacks build the object from it.
#include <cstdint>

namespace ns_unit {

enum class unit_attack_kind : int {
  NONE = -1,
  NORMAL = 0,                     // unit_attack_normal (attack interval)
  MULTI = 1,                      // unit_attack_multi (attack interval, range, count)
  DEFENSE = 2,                    // unit_attack_defense
  MAKE_SLIME = 3,                 // unit_attack_make_slime
  MAKE_SKELETON = 4,              // unit_attack_make_skeleton
  MAKE_MONSTER_NORMAL_RANDOM = 5, // unit_attack_make_monster_normal_random
  MAKE_MARTIN_RANDOM = 6,         // unit_attack_make_martin_random
};

struct unit_attack_choice {
  unit_attack_kind kind = unit_attack_kind::NONE;
  float attack_interval = 0.0f;
  float range = 0.0f;
  int32_t count = 0;
  friend bool operator==(const unit_attack_choice&, const unit_attack_choice&) = default;
};

}  // namespace ns_unit
