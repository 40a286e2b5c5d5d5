/*
 * Keeps the level being played in a holder that init() creates with 1 and a successful reset()
 * overwrites from the current scene's progress record, so a level changed mid-battle counts from
 * the next reset.
 */
#include "battle_modes/dungeon/game_data_dungeon.h"

#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/modes/mode_scene.h"

namespace ns_scene_dungeon {

void game_data_dungeon::init() {
  game_data_abstract::init();
  dungeon_lv_e_ = std::make_unique<encrypt_obj_int>(1, encrypt_obj_enum::BASE64);
}

bool game_data_dungeon::reset() {
  if (!game_data_abstract::reset()) return false;
  reset_dungeon_lv();
  return true;
}

bool game_data_dungeon::reset_dungeon_lv() {
  if (!dungeon_lv_e_) return false;
  const int32_t lv = ns_dungeon::dungeon_info_mgr::instance().get_last_play_lv(ns_modes::current_scene_index());
  dungeon_lv_e_->set_value(lv, false);
  return true;
}

}  // namespace ns_scene_dungeon
