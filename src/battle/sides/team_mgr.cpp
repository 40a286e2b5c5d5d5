/*
 * Gives a side its one-letter tag and hands a unit's cell change to the grid of the side it
 * belongs to, through one shared instance that holds no state.
 */
#include "battle/sides/team_mgr.h"

#include "battle/sides/team_base.h"
#include "frame/battle_mgr.h"

namespace ns_team {

team_mgr& team_mgr::instance() {
  static team_mgr mgr;
  return mgr;
}

const char* team_mgr::str_team_for_name(team_enum::team_type in_team) {
  if (in_team == team_enum::MY_TEAM) return "m";
  if (in_team == team_enum::ENEMY_TEAM) return "e";
  return "n";
}

bool team_mgr::set_pos_rect(team_enum::team_type in_team, int32_t in_unit_id, int32_t in_prev_cell,
                            int32_t in_new_cell, const ns_unit::unit*) const {
  if (in_unit_id < 0) return false;
  // The cast gives null for a missing side and for one that is not a team_base, so both answer
  // false.
  auto* side = dynamic_cast<team_base*>(battle_mgr::instance().get_team(in_team));
  return side != nullptr && side->set_pos_rect(in_unit_id, in_prev_cell, in_new_cell);
}

}  // namespace ns_team
