#pragma once
// What the skill objects ask of the parts built beside them: the use-record
// builder of the unit skill kinds (a record from the source unit and its
// skill), the damage bonus of a skill hit, the after-sub-skill abilities,
// the object settings table and the objects themselves (pool, factory and
// object kinds). Filled in app/. An empty entry answers "absent": no
// record, no bonus, no ability, no settings, no object.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "combat/skill_effect_data.h"
#include "combat/skill_obj_data.h"
#include "combat/skill_obj_info.h"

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

  // Skill objects: the settings table's entry of a skill.
  std::function<std::optional<skill_obj_info>(int32_t in_skill_index)> get_skill_obj_info;
  // Skill objects: plays a pooled object of the skill again or makes one (from its template or as a
  // code-only kind) for that target index (-1: all targets); whether an object plays or is coming.
  std::function<bool(const std::shared_ptr<skill_obj_data>& in_data, const skill_obj_info& in_info,
                     int32_t in_target_index)>
      play_object;

  static skill_obj_links& instance();
  void reset_to_defaults() { *this = skill_obj_links{}; }
};

}  // namespace ns_skill_obj
