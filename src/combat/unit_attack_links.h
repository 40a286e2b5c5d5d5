#pragma once
// What the summoning attack kinds ask of the monsters, filled in app/ when
// those are built. Empty: no monster list, no summon, no martin kinds; a
// summoning attack then makes nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/shared_enums.h"

namespace ns_unit {

class unit;
class unit_list_abstract;
class unit_make_data;

struct unit_attack_links {
  // Battle sides: the monster list of a side; null outside a battle.
  std::function<unit_list_abstract*(ns_team::team_enum::team_type in_team)> monster_list;
  // Monsters: the make data of a monster summoned by an attack of the owner
  // (the maker's stats, make type SUMMON_USING_ATTACK); null when the row is missing.
  std::function<std::unique_ptr<unit_make_data>(int32_t in_monster_index, unit& in_owner,
                                                unit_list_abstract& in_list, float in_live_duration)>
      make_summon_data;
  // Monsters: the position type of a monster row; NONE without row.
  std::function<unit_enum::pos_type(int32_t in_monster_index)> monster_pos_type;
  // Monsters: the martin kinds of the monster table in table order, bosses left out.
  std::function<std::vector<int32_t>()> martin_index_list;

  static unit_attack_links& instance();
  void reset_to_defaults() { *this = unit_attack_links{}; }
};

}  // namespace ns_unit
