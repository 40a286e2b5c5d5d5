/*
 * Finds the clear gold for the last played stage at its capped level and hands it to the base
 * class.
 */
#include "battle/stage_battle/game_data.h"

#include "battle/stage_battle/stage_battle_sides.h"
#include "world_map/map_mgr.h"

namespace ns_scene_game {

bool game_data::refresh_after_global_buff_setting() {
  const map::stage_data_ptr stage = map::map_mgr::instance().last_played_stage_data();
  if (!stage) return false;
  return set_clear_gold(stage.get(), sides::stage_lv_capped(stage->index(), true));
}

bool game_data::set_clear_gold(const map::stage_data* in_stage, int32_t in_lv) {
  if (in_stage == nullptr || in_lv <= 0) return false;
  const int32_t gold = map::map_mgr::instance().get_gold(in_stage->index(), in_lv);
  // Gold of 0 or less leaves the earlier amount in place, and the call still returns true.
  if (gold > 0) refresh_clear_gold(gold);
  return true;
}

}  // namespace ns_scene_game
