#pragma once
// Uses the skill an entry names: from a battle unit (on the skill's own
// targets or on given ones) or from a card for a side; a once-only use takes
// the entry away after it succeeded.
#include <vector>

#include "combat/ability_engine_links.h"

namespace ns_unit {

class unit;

class util_ability_use_skill {
 public:
  bool use_skill(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data, bool in_is_once,
                 bool in_is_force) const;
  bool use_skill_using_target(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                              unit* in_target, bool in_is_once, bool in_is_force) const;
  bool use_skill_using_target(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                              const std::vector<unit*>* in_target_list, bool in_is_once, bool in_is_force) const;
  bool use_skill_using_card(const ability_hero_facts* in_hero_info,
                            const ns_ability::ability_stat_data* in_ability_stat_data,
                            ns_team::team_enum::team_type in_team) const;

 private:
  static bool is_usable(const ns_ability::ability_stat_data& in_entry, bool in_is_force);
  static void remove_once(unit& io_unit, int32_t in_ability_index);
};

}  // namespace ns_unit
