#pragma once
// One skill use handed to the skill objects: its source, its targets in
// order, the use record and the target type. Units are held weakly: any of
// them may leave the battle while staggered effects wait.
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/skill_effect_data.h"
#include "engine/ref.h"
#include "units/unit.h"

namespace ns_skill_obj {

struct skill_obj_data {
  engine::ref<ns_unit::unit> from;
  std::vector<engine::ref<ns_unit::unit>> target_list;
  std::shared_ptr<ns_skill::skill_effect_data> skill_effect_data;
  int32_t target_type = -1;

  int32_t skill_index() const { return skill_effect_data ? skill_effect_data->skill_index() : -1; }
};

}  // namespace ns_skill_obj
