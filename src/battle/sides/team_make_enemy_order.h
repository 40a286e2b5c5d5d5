#pragma once
// The order of the enemy's reserved list. Records are made from the end, so
// the list puts bosses first, then tower roots, then tankers first when the
// enemy defends and last when it attacks; records that tie end in a random
// order drawn anew for every sort (a seeded shuffle, then a stable sort).
#include "battle/sides/reserved_item_list.h"
#include "battle/sides/reserved_record_maker.h"

namespace ns_team {

class team_make_enemy_order {
 public:
  // False for an empty list.
  static bool sort_reserved_items(reserved_item_list& io_list, const reserved_record_maker& in_facts,
                                  bool in_is_defense);
};

}  // namespace ns_team
