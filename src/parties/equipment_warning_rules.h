#pragma once
// Whether the party warning before a battle must point at equipment: a hero
// of the scene's current set has an empty slot while the player holds a
// free, identified, suitable item of that type.
#include <cstdint>

#include "items/equipment_utils.h"

namespace ns_equipment {

class proper_type_rules;

class equipment_warning_rules final : public util_warning {
 public:
  explicit equipment_warning_rules(const proper_type_rules& in_proper_type) : proper_type_(in_proper_type) {}

  // A party warning_type value: OK 1, EQUIPMENT_ENABLE 5, UNKNOWN 0 without a set.
  int check_warning(int32_t in_scene_index, int32_t in_stage_index) override;
  bool check_warning_hero(int32_t in_scene_index, int32_t in_hero_index) const;

 private:
  bool check_warning_hero_internal(int32_t in_scene_index, int32_t in_hero_index, int32_t in_type) const;

  const proper_type_rules& proper_type_;
};

}  // namespace ns_equipment
