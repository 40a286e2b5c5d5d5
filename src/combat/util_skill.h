#pragma once
// One skill use from the decision to the skill objects: index substitution,
// target type, targets, the check that targets exist, then bullets or the
// skill kind object, and the use count. Answers 1 when the use went on.
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/skill_data.h"
#include "combat/skill_effect_data.h"

namespace ns_ability {
class ability_container;
}

namespace ns_unit {

class unit;

class util_skill {
 public:
  static constexpr const char* TAG = "ns_unit.util_skill";
  using record_ptr = std::shared_ptr<ns_skill::skill_effect_data>;
  static util_skill& instance();

  int use_skill(unit* in_unit, record_ptr in_record, int32_t in_target_type, bool in_is_ability) const;
  int use_skill_using_data(unit* in_unit, const ns_skill::skill_data* in_skill_data, record_ptr in_record,
                           int32_t in_target_type, bool in_is_ability) const;
  int use_skill_using_target(unit* in_unit, int32_t in_skill_index, const std::vector<unit*>* in_targets,
                             bool in_need_notice, record_ptr in_record, int32_t in_target_type, bool in_is_force,
                             bool in_is_ability) const;
  int use_skill_using_target_with_data(unit* in_unit, const ns_skill::skill_data* in_skill_data,
                                       const std::vector<unit*>* in_targets, bool in_need_notice, record_ptr in_record,
                                       int32_t in_target_type, bool in_is_force, bool in_is_ability) const;
  static bool check_has_target(const ns_skill::skill_data* in_skill_data, const std::vector<unit*>* in_targets);
  int use_skill_internal(unit* in_unit, int32_t in_skill_index, const std::vector<unit*>* in_targets,
                         bool in_need_notice, record_ptr in_record, int32_t in_target_type, bool in_is_ability) const;
  // PINK_FLARE becomes PINK_FLARE_THREE with the change ability; the default without abilities.
  static int32_t find_skill_index(const ns_ability::ability_container* in_abilities, int32_t in_default_skill_index);
  // A usable target-change ability replaces the type of a unit's own use (rolled anew at every call).
  static int32_t get_target_type(const ns_ability::ability_container* in_abilities, int32_t in_skill_index,
                                 int32_t in_default_target_type, bool in_is_ability);

 private:
  util_skill() = default;
};

}  // namespace ns_unit
