/*
 * Sets the scene up from the dungeon's definition and passes the battle's outcome on to the
 * functions the dungeons share. reset() starts the background and field loads and hides the party
 * popup before it runs the base reset. A time-out only asks the controller to fail; the requests
 * and the result popups come from the enter methods for clear and fail.
 */
#include "battle_modes/dungeon_boss/scene_dungeon_boss.h"

#include "arena/dungeon/dungeon_data.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/dungeon/dungeon_scene.h"
#include "battle_modes/dungeon/dungeon_battle_end.h"
#include "battle_modes/dungeon_boss/brain.h"
#include "battle_modes/dungeon_boss/controller.h"
#include "battle_modes/pattern/mode_scene_parts.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_scene_dungeon_boss {

bool scene_dungeon_boss::reset(bool in_use_reset_time) {
  const ns_dungeon::dungeon_data* data = ns_dungeon::dungeon_mgr::instance().get_data(ns_scene::scene_enum::DUNGEON_BOSS);
  // Without a definition nothing is changed: no battle type, no loads and no base reset.
  if (data == nullptr) return false;
  set_battle_type(static_cast<int>(data->battle_type()));
  refresh_bg();
  refresh_field();
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::PARTY_MANAGE_DUNGEON, true);
  return scene_ingame_abstract::reset(in_use_reset_time);
}

bool scene_dungeon_boss::refresh_bg() {
  return ns_battle_mode::load_scene_part(this, PATH_BG, &scene_ingame_abstract::onBgLoadComplete);
}

bool scene_dungeon_boss::refresh_field() {
  return ns_battle_mode::load_scene_part(this, PATH_FIELD, &scene_ingame_abstract::onFieldLoadComplete);
}

bool scene_dungeon_boss::on_ready_admission() {
  // The fee is charged by this call. When it is refused the answer is false, and the scene changes
  // to the map if there is a scene manager.
  if (ns_dungeon::dungeon_mgr::instance().admission_fee_sub()) return true;
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance())
    scenes->change_scene(ns_scene::scene_enum::MAP, true, true, false);
  return false;
}

void scene_dungeon_boss::on_battle_time_out() {
  if (ns_scene_dungeon_boss::controller* owner = controller_concrete()) owner->set_fail();
}

void scene_dungeon_boss::on_clear_enter() {
  const ns_scene_dungeon_boss::game_data* data = game_data_concrete();
  // The clear request carries the level from the battle's data, so none goes out without that
  // data; the fail request needs no level.
  if (data == nullptr) return;
  ns_scene_dungeon::enter_clear(ns_dungeon::current_scene_index(), data->current_lv(), SHORT_NAME);
}

void scene_dungeon_boss::on_fail_enter() { ns_scene_dungeon::enter_fail(ns_dungeon::current_scene_index(), SHORT_NAME); }

void scene_dungeon_boss::on_clear_result_enter() {
  ns_scene_dungeon::show_clear_result(ns_dungeon::current_scene_index(), game_data());
}

void scene_dungeon_boss::on_fail_result_enter() {
  ns_scene_dungeon::show_fail_result(ns_dungeon::current_scene_index(), game_data());
}

}  // namespace ns_scene_dungeon_boss
