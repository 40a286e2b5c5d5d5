#pragma once
// Turns a buff, debuff, stat or attack entry into a skill effect record and
// puts it on the entry's targets: one at once, several the first at once and
// then five a frame. Unit form (a battle unit's entry) and card form.
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/ability_engine_links.h"

namespace ns_unit {

class unit;

class util_ability_use_buff {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_use_buff";
  using team_type = ns_team::team_enum::team_type;

  bool use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const;
  bool use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data, team_type in_team,
                const unit_stat* in_unit_stat, const ns_ability::ability_container* in_ability_data,
                int32_t in_unit_type, int32_t in_unit_index) const;
  bool use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data, team_type in_team,
                int32_t in_action_type, int32_t in_target_type, int32_t in_target_team, const unit_stat* in_unit_stat,
                const ns_ability::ability_container* in_ability_data, int32_t in_unit_type,
                int32_t in_unit_index) const;
  bool use_buff(unit* in_unit, const std::vector<unit*>* in_target_list,
                const ns_ability::ability_stat_data* in_ability_stat_data, const unit_stat* in_unit_stat,
                const ns_ability::ability_container* in_ability_data, int32_t in_unit_type,
                int32_t in_unit_index) const;
  // One living source on one living target.
  bool use_buff(unit* in_src, unit* in_target, const ns_ability::ability_stat_data* in_ability_stat_data) const;
  bool use_buff_internal(unit* in_src, unit* in_target, const ns_skill::skill_effect_data* in_skill_effect_data) const;
  bool use_buff_using_card(const ability_hero_facts* in_hero_info,
                           const ns_ability::ability_stat_data* in_ability_stat_data, team_type in_team) const;
};

}  // namespace ns_unit
