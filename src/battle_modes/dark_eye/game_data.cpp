/*
 * Keeps the player's level for the current scene: init makes the holder with the value 1, and
 * reset refills it from dark_eye_info_mgr.
 */
#include "battle_modes/dark_eye/game_data.h"

#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/modes/mode_scene.h"

namespace ns_scene_dark_eye {

void game_data::init() {
  game_data_abstract::init();
  current_lv_e_ = std::make_unique<encrypt_obj_int>(1, encrypt_obj_enum::BASE64);
}

bool game_data::reset() {
  // If the base refuses the reset, the level read earlier stays.
  if (!game_data_abstract::reset()) return false;
  reset_current_lv();
  return true;
}

bool game_data::reset_current_lv() {
  if (!current_lv_e_) return false;
  const int32_t scene = ns_modes::current_scene_index();
  current_lv_e_->set_value(ns_dark_eye::dark_eye_info_mgr::instance().get_lv(scene), false);
  return true;
}

}  // namespace ns_scene_dark_eye
