/*
 * Answers lookups on a unit kind's constants: the caller names a stat by its index and a switch
 * maps it to the plain field. A stat outside a lookup's group gives zero, so zero alone does not
 * tell an unsupported stat from a field still at its default.
 */
#include "units/unit_base_stat.h"

namespace ns_unit {

// NONE is the one value dropped; duplicates are kept, in call order.
bool unit_base_stat::push_bullet_info(int32_t in_bullet_index) {
  if (in_bullet_index == ns_bullet::bullet_enum::NONE) return false;
  bullet_info_list_.emplace_back(static_cast<ns_bullet::bullet_enum::index>(in_bullet_index));
  return true;
}

int32_t unit_base_stat::get_base_stat(stat_enum::index in_stat_type) const {
  switch (in_stat_type) {
    case stat_enum::ATTACK: return base_attack;
    case stat_enum::DEFENSE: return base_defense;
    case stat_enum::SKILL_ATTACK: return base_skill_attack;
    case stat_enum::SKILL_DEFENSE: return base_skill_defense;
    case stat_enum::HP: return base_hp;
    default: return 0;
  }
}

// Mirrors the cases of get_base_stat: a stat added there but not here would read as having no
// growth.
int32_t unit_base_stat::get_lv_inc_stat(stat_enum::index in_stat_type) const {
  switch (in_stat_type) {
    case stat_enum::ATTACK: return lv_inc_attack;
    case stat_enum::DEFENSE: return lv_inc_defense;
    case stat_enum::SKILL_ATTACK: return lv_inc_skill_attack;
    case stat_enum::SKILL_DEFENSE: return lv_inc_skill_defense;
    case stat_enum::HP: return lv_inc_hp;
    default: return 0;
  }
}

// Shares no case with the lookups above: ATTACK gives 0.0 here, as RESISTANCE_POISON gives 0
// there.
float unit_base_stat::get_resistance(stat_enum::index in_stat_type) const {
  switch (in_stat_type) {
    case stat_enum::RESISTANCE_POISON: return resistance_poison;
    case stat_enum::RESISTANCE_CURSE: return resistance_curse;
    case stat_enum::RESISTANCE_DAZZLE: return resistance_dazzle;
    case stat_enum::RESISTANCE_STUN: return resistance_stun;
    case stat_enum::RESISTANCE_BLEEDING: return resistance_bleeding;
    case stat_enum::RESISTANCE_BLOOD_SUCKING: return resistance_blood_sucking;
    case stat_enum::RESISTANCE_SHOCK: return resistance_shock;
    case stat_enum::RESISTANCE_KNOCK_BACK: return resistance_knock_back;
    case stat_enum::RESISTANCE_SLOW: return resistance_slow;
    default: return 0.0f;
  }
}

}  // namespace ns_unit
