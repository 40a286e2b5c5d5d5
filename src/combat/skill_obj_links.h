#pragma once
// What the skill objects ask of the parts built beside them: the use-record
// builder of the unit skill kinds (a record from the source unit and its
// skill), the damage bonus of a skill hit, and the after-sub-skill
// abilities. Filled in app/. An empty entry answers "absent": no record,
// no bonus, no ability.
#include <cstdint>
#include <functional>
#include <memory>

#include "combat/skill_effect_data.h"

namespace ns_unit {
class unit;
}

namespace ns_skill_obj {

struct skill_obj_links {
  // Skill kinds: the record of a source unit's own use of a skill.
  std::function<std::shared_ptr<ns_skill::skill_effect_data>(ns_unit::unit& in_from, int32_t in_skill_index)>
      make_skill_effect_data;
  // Skill kinds: the damage add ratio of a skill hit (0 for non-attack skills).
  std::function<float(ns_unit::unit* in_from, ns_unit::unit& in_target, int32_t in_skill_index, float in_ratio)>
      get_damage_add_ratio;
  // Trigger-point abilities: after a non-attack skill took hold on a target.
  std::function<void(ns_unit::unit* in_from, ns_unit::unit& in_target)> after_skill_sub;

  static skill_obj_links& instance();
  void reset_to_defaults() { *this = skill_obj_links{}; }
};

}  // namespace ns_skill_obj
