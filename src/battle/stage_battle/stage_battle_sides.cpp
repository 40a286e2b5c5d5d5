/*
 * Looks up the battle's sides, frame time and stage level in the managers, and spreads the making
 * of units over frames.
 */
#include "battle/stage_battle/stage_battle_sides.h"

#include "battle/sides/team_make_step.h"
#include "frame/battle_mgr.h"
#include "frame/game_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_game::sides {

ns_team::team_base* team(ns_team::team_enum::team_type in_team) {
  // Null when there is no such side or it isn't a full team_base.
  return dynamic_cast<ns_team::team_base*>(battle_mgr::instance().get_team(in_team));
}

ns_team::util_team_base* util_team(ns_team::team_enum::team_type in_team) {
  return dynamic_cast<ns_team::util_team_base*>(battle_mgr::instance().get_util_team(in_team));
}

float unscaled_time() { return game_mgr::instance().time_elapsed_origin(); }

bool make_items_budget(ns_team::team_base& io_side, float in_frame_time) {
  using budget = ns_team::team_make_budget;
  float sum = 0.0f;
  // Takes at least one record, then goes by the summed frame time: with a 0.2 s frame and the 0.5
  // s limit, the sums 0.2, 0.4 and 0.6 give three. A frame time of 0 stops after one, as the sum
  // would never grow.
  do {
    // A record that could not become a unit is already off the list; making goes on.
    if (io_side.make_reserved_item() == ns_team::make_result::EMPTY) return false;
    sum += in_frame_time;
  } while (sum <= budget::FRAME_BUDGET + budget::BUDGET_TOLERANCE && in_frame_time > 0.0f);
  return true;
}

int stage_lv_capped(int in_stage_index, bool in_need_add) {
  return map::stage_info_mgr::instance().get_lv(in_stage_index, true, in_need_add);
}

}  // namespace ns_scene_game::sides
