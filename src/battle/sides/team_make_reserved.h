#pragma once
// The builder's part of a side's make_reserved_items, run once the side has
// emptied its units, lists, object counts and jokers: my side answers its
// builder; the enemy, outside the PvP scenes, then orders its list and sets
// its crystal from its total count.
#include <cstdint>

#include "battle/sides/reserved_builder_abstract.h"

namespace ns_team {

class team_make_reserved {
 public:
  static bool make_my(make_side& in_side, util_make_reserved_abstract& in_builder);
  static bool make_enemy(make_side& in_side, util_make_reserved_abstract& in_builder, bool in_is_pvp_scene,
                         int32_t in_scene);
  // The enemy order by the side's role; false for an empty list or no record maker.
  static bool sort_reserved_items(make_side& in_side);
  // The crystal x from the units made and the records reserved; false without util team.
  static bool set_defense_obj_pos(make_side& in_side, int32_t in_scene);
};

}  // namespace ns_team
