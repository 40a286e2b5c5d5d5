#pragma once
// Battlefield objects on either side: the crystal and black ball at the
// crystal, the defense line 8 in front of it, each further tower of a kind
// 1.2 further back, the dark eye just behind the crystal. The enemy places
// drums and unlisted objects by the computer's rule; my side leaves them.
#include <cstdint>

#include "battle/sides/team_pos_side.h"

namespace ns_team {

class team_pos_game_obj {
 public:
  static constexpr float TOWER_STEP = 1.2f;
  // util_team_abstract::refresh_pos_game_obj; false when the object was not placed.
  static bool refresh_pos_game_obj(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                                   int32_t in_total_count);
};

}  // namespace ns_team
