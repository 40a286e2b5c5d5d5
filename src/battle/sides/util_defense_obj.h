#pragma once
// What follows the death of a defense object: a dead defense line takes
// its squad (the normal towers) with it, and the death of the last normal
// tower kills the line; either way the side stops defending it.
#include <cstdint>

namespace ns_unit {
class unit_dead_data;
}

namespace ns_team {

class util_team_base;

class util_defense_obj {
 public:
  static bool check_dead_defense_obj(const util_team_base& in_util, const ns_unit::unit_dead_data& in_data);
  static bool check_dead_defense_line(const util_team_base& in_util, const ns_unit::unit_dead_data& in_data);
  static bool check_dead_defense_tower_normal(const util_team_base& in_util, const ns_unit::unit_dead_data& in_data);
  // Every unit of the squad dies outright, without records or before-death abilities.
  static bool dead_using_squad_id(const util_team_base& in_util, int32_t in_squad_id);
};

}  // namespace ns_team
