#pragma once
// The hurt unit's abilities after a hit landed on it: the low-hp skills and
// the bomb countdown for every hit; dazzle back, counter attack, the mini
// summon and reflection only for normal, bomb and plain hits.
#include <cstdint>

#include "frame/battle_enums.h"

namespace ns_ability {
class ability_container;
class ability_stat_data;
}  // namespace ns_ability

namespace ns_unit {

class unit;

class util_ability_after_hurt {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_after_hurt";
  static constexpr float HEAL_SELF_HP_RATIO = 0.3f;
  using container = ns_ability::ability_container;
  static util_ability_after_hurt& instance();

  bool use_ability(unit* in_hurt_unit, unit* in_from_unit, int32_t in_damage, unit_enum::attack_type in_attack_type,
                   bool in_is_enable_reflect) const;

  // A threshold below 0 takes the entry's ratio.
  bool use_skill_when_hp_low(int32_t in_ability_index, unit* in_unit, const container* in_ability_data,
                             float in_enable_ratio) const;
  bool use_bomb_dead(unit* in_unit, const container* in_ability_data) const;
  bool use_dazzle_hurt(const container* in_ability_data, unit* in_hurt_unit, unit* in_from_unit) const;
  bool use_counter_attack(const container* in_ability_data, unit* in_src, unit* in_target) const;
  bool use_martin_mini_make(const container* in_ability_data, unit* in_src, unit* in_target) const;
  bool use_reflect(const container* in_ability_data, unit* in_hurt_unit, unit* in_from, int32_t in_damage) const;
  bool use_reflect_boss(const container* in_ability_data, unit* in_hurt_unit, unit* in_from,
                        int32_t in_damage) const;
  bool use_reflect_internal(unit* in_hurt_unit, unit* in_from, int32_t in_damage,
                            const ns_ability::ability_stat_data* in_ability_stat_data) const;

 private:
  util_ability_after_hurt() = default;
  static bool is_reacting_attack(unit_enum::attack_type in_attack_type);
  static float hp_share(const unit& in_unit);
};

}  // namespace ns_unit
