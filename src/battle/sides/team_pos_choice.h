#pragma once
// Which placement rule a unit just made follows: my side by its party
// scene, the enemy by the current scene. The sides' refresh_pos_unit calls
// these.
#include <cstdint>

#include "battle/sides/team_pos_side.h"

namespace ns_team {

class team_pos_choice {
 public:
  // False when the unit was left where it was made.
  static bool refresh_pos_unit(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                               int32_t in_total_count);
  static bool refresh_pos_unit_my(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                                  int32_t in_total_count, int32_t in_party_scene);
  static bool refresh_pos_unit_enemy(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                                     int32_t in_total_count, int32_t in_scene);
  // The computer's rule: a tower waits for its root, objects by the object table.
  static bool refresh_pos_unit_cpu(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                                   int32_t in_total_count);
};

}  // namespace ns_team
