#pragma once
// Turns one hit of an attack into a bullet record: the attack and damage
// kinds, the critical roll (one draw of the logic source, made now, not when
// the bullet lands) and the start point; the bullet manager fires it after
// its frame delay.
#include <cstdint>

#include "combat/make_bullet_args.h"
#include "combat/util_bullet.h"

namespace ns_unit {

class unit;

class util_attack {
 public:
  static util_attack& instance();

  // False without attacker or target, for a target that is the attacker, or when the bullet manager refuses.
  bool make_bullet(const make_bullet_args& in_args) const;
  // The default ratio when the attacker's critical roll succeeds, else 0 (no roll without attacker,
  // target, stats or abilities).
  float check_critical(const unit* in_unit, const unit* in_target, bool in_is_main_target,
                       float in_default_ratio) const;

 private:
  util_attack() = default;

  ns_bullet::util_bullet util_bullet_;
};

}  // namespace ns_unit
