#pragma once
// The EQUIPMENT part of a side's team-wide buffs in a scene: for every party
// hero of the scene's current set, in slot order, the abilities of its worn
// items (weapon, shield, ring, necklace; 65 % of the ratio on an unsuitable
// item) and, for every set two or more of them belong to, the set's ability
// for each piece count from 2 up to the pieces worn.
#include <cstdint>

#include "frame/util_buff_abstract.h"
#include "items/equipment_utils.h"

namespace ns_equipment {

class proper_type_rules;

class team_buff_rules final : public util_buff, public lib_util_buff::util_buff_abstract {
 public:
  static constexpr int32_t PART_TYPE = 2;  // global_buff_enum::part::EQUIPMENT

  explicit team_buff_rules(const proper_type_rules& in_proper_type) : proper_type_(in_proper_type) {}

  int refresh_global_buff(int32_t in_scene_index, int32_t in_team, bool in_raise_events, bool in_force,
                          bool in_use_unit_id) override;

 private:
  void refresh_global_buff_hero(int32_t in_scene_index, int32_t in_team, bool in_use_unit_id) const;
  void refresh_hero(int32_t in_scene_index, int32_t in_team, int32_t in_hero_index, int32_t in_maker) const;
  void check_set_ability(int32_t in_scene_index, int32_t in_team, int32_t in_hero_index, int32_t in_maker,
                         const int32_t (&in_base_index)[4]) const;

  const proper_type_rules& proper_type_;
};

}  // namespace ns_equipment
