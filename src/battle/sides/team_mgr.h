#pragma once
// The side letter of a unit's object name and the unit rules' way into a
// side's grid occupancy.
#include <cstdint>

#include "frame/shared_enums.h"

namespace ns_unit {
class unit;
}

namespace ns_team {

class team_mgr {
 public:
  static team_mgr& instance();
  // "m", "e" or "n".
  static const char* str_team_for_name(team_enum::team_type in_team);
  // Moves the id between two cells of that side's grid; false for a negative id or without side.
  bool set_pos_rect(team_enum::team_type in_team, int32_t in_unit_id, int32_t in_prev_cell, int32_t in_new_cell,
                    const ns_unit::unit* in_unit) const;

 private:
  team_mgr() = default;
};

}  // namespace ns_team
