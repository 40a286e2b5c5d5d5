#pragma once
// What monsters and battlefield objects ask of the skill, ability and
// team-wide buff code above the units when they rebuild their abilities and
// stats, filled in app/ when those are built. An empty entry adds nothing.
#include <cstdint>
#include <functional>

namespace ns_ability {
class ability_stat_data;
}

namespace ns_unit {

class unit;

struct unit_kind_links {
  // The abilities of the unit's own skill into its ability container.
  std::function<void(unit& io_unit)> add_skill_abilities;
  // The ability of a skill row when it is not a team-wide buff; -1 for none.
  std::function<int32_t(int32_t in_skill_index)> passive_ability_of_skill;
  // The team-wide buff abilities of the current battle scene.
  std::function<void(unit& io_unit)> add_team_wide_abilities;
  // The side's team-wide stat buffs of the current scene (units nobody made).
  std::function<void(unit& io_unit)> add_team_wide_stat_buffs;
  // Uses an ability on the unit at once (a summoned dwarf's invincibility).
  std::function<void(unit& io_unit, const ns_ability::ability_stat_data& in_data)> use_ability;
  // The skill of the maker's ability on a newly made unit.
  std::function<void(unit& io_maker, unit& io_target, int32_t in_ability_index)> use_ability_skill;
  // The berserker state without the state check, probability 1.
  std::function<void(unit& io_unit, float in_duration)> start_berserker;

  static unit_kind_links& instance();
  void reset_to_defaults() { *this = unit_kind_links{}; }
};

}  // namespace ns_unit
