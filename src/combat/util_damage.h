#pragma once
// The damage formula: one landed hit to a whole number of hit points.
// Single-precision products, each bracket rounded half to even; the
// critical roll was made when the bullet was made, so this draws nothing
// except the target's reduction abilities' own usable checks.
#include <cstdint>

#include "combat/attacker_facts.h"
#include "frame/battle_enums.h"

namespace ns_ability {
class ability_container;
}

namespace ns_unit {

class unit;
class unit_stat;

class util_damage {
 public:
  static constexpr float MAX_BUFF_RATIO = 5.0f;

  // 0 for no target or an attack below 1; fixed in the intro cinema battle;
  // direct kinds deal the attack itself; 0 without the target's data, stats
  // or abilities; otherwise at least 1.
  int32_t calc_damage(const unit* in_hurt_unit, int32_t in_attack, int32_t in_attack_type,
                      float in_attack_add_ratio, float in_damage_add_ratio, float in_critical_ratio,
                      const attacker_facts& in_from) const;

  static bool is_direct_attack(int32_t in_attack_type) {
    return in_attack_type == unit_enum::SKILL_DIRECT || in_attack_type == unit_enum::REFLECT;
  }
  // The add ratio plus the critical part (not for skill attacks), at most 5.
  static float calc_attack_ratio(float in_attack_add_ratio, float in_critical_ratio, bool in_is_skill_attack);
  // The add ratio less the target's reductions, within -0.8 .. 5.
  static float calc_damage_buff_ratio(bool in_is_skill_attack, const ns_ability::ability_container& in_target_ability,
                                      const attacker_facts& in_from, float in_damage_add_ratio);
  // Skill defence or defence, at least 1.
  static int32_t get_def(bool in_is_skill_attack, const unit_stat& in_stat);
  static int32_t calc_damage_exception(int32_t in_damage) { return in_damage < 1 ? 1 : in_damage; }

 private:
  static int32_t calc_cinema_damage(const unit& in_hurt_unit, int32_t in_attack_type);
};

}  // namespace ns_unit
