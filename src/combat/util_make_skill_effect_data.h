#pragma once
// Builds the use record (`skill_effect_data`) the hit path and the buffs
// consume: from a use's own record or its source unit, from a unit's own
// skill, from explicit values (screens describing a skill), or from an
// ability that carries a buff or a skill. The ability additions (chance,
// duration, strength, the Sonata dazzle) are applied here, once.
#include <cstdint>
#include <memory>

#include "combat/skill_data.h"
#include "combat/skill_effect_data.h"
#include "frame/battle_enums.h"

namespace ns_ability {
class ability_container;
class ability_stat_data;
}  // namespace ns_ability
namespace ns_unit {
class unit;
class unit_stat;
}  // namespace ns_unit

namespace ns_skill_obj {

struct skill_obj_data;

class util_make_skill_effect_data {
 public:
  using record_ptr = std::shared_ptr<ns_skill::skill_effect_data>;
  using abilities = ns_ability::ability_container;

  // Explicit values of a use, for the form that takes them.
  struct use_values {
    float ratio = 0.0f;
    float duration = 0.0f;
    float probability = 0.0f;
    int32_t attack = 0;
    int32_t skill_attack = 0;
    float critical_ratio = 0.0f;
    float range = -1.0f;
    float range_circle = -1.0f;
    bool is_enable_knock_back = true;
  };

  static constexpr float RATIO_MAX = 50.0f;
  static constexpr float DAMAGE_ADD_RATIO_MAX = 10.0f;
  // Durations shorter than this take no duration bonus.
  static constexpr float DURATION_BONUS_MIN = 1.0f;

  // The use's own record, else its source unit's own use of the skill (knock-back on).
  record_ptr make_skill_effect_data(const skill_obj_data& in_data) const;
  // A unit's own use: its record's skill values and its stats.
  record_ptr make_skill_effect_data(ns_unit::unit* in_unit, const ns_skill::skill_data* in_skill,
                                    bool in_is_enable_knock_back) const;
  record_ptr make_skill_effect_data(const ns_skill::skill_data* in_skill, const abilities* in_abilities,
                                    const use_values& in_values, ns_unit::unit* in_unit) const;

  record_ptr make_skill_effect_data_using_ability_buff(ns_unit::unit* in_unit,
                                                       const ns_ability::ability_stat_data* in_ability) const;
  record_ptr make_skill_effect_data_using_ability_buff(const ns_ability::ability_stat_data* in_ability,
                                                       const ns_unit::unit_stat* in_stat,
                                                       const abilities* in_abilities,
                                                       ns_unit::unit_enum::unit_type in_unit_type,
                                                       int32_t in_unit_index, ns_unit::unit* in_unit) const;
  record_ptr make_skill_effect_data_using_ability_skill(ns_unit::unit* in_unit,
                                                        const ns_ability::ability_stat_data* in_ability) const;
  // As above for a unit described by kind and index, without the duration bonus.
  record_ptr make_skill_effect_data_using_ability_skill(ns_unit::unit_enum::unit_type in_unit_type,
                                                        int32_t in_unit_index,
                                                        const ns_ability::ability_stat_data* in_ability,
                                                        const ns_unit::unit_stat* in_stat,
                                                        ns_unit::unit* in_unit) const;

  float get_ratio(int32_t in_skill_index, const abilities* in_abilities, float in_default, int32_t in_action_type,
                  int32_t in_buff_index) const;
  float get_duration(const abilities* in_abilities, float in_default) const;
  float get_prob(const abilities* in_abilities, float in_default) const;
  int32_t get_buff_index(int32_t in_skill_index, const abilities* in_abilities, int32_t in_default) const;
  // The extra damage ratio of a skill hit: ratio − 1 (plus the short-range bonus), at most 10; 0 for non-attacks.
  float get_damage_add_ratio(ns_unit::unit* in_from, ns_unit::unit* in_target, int32_t in_skill_index,
                             float in_ratio) const;

 private:
  record_ptr make_from_ability_skill(const ns_ability::ability_stat_data& in_ability, const ns_unit::unit_stat& in_stat,
                                     ns_unit::unit* in_unit, ns_unit::unit_enum::unit_type in_unit_type,
                                     int32_t in_unit_index, float in_duration) const;
};

}  // namespace ns_skill_obj
