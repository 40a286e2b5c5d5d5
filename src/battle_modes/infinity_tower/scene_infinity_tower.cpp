/*
 * Plays the tower's floors in one scene: each reset takes the current floor's battle type and
 * clears the marks of the last one, and the enter hooks decide what follows an end. A clear asks
 * the tower's check for the next floor, while a failure sends the game reset that replays the same
 * one. The did_return mark stops both. The keep-alive for the idle stay runs from init_internal to
 * dispose.
 */
#include "battle_modes/infinity_tower/scene_infinity_tower.h"

#include <vector>

#include "arena/tower/infinity_tower_connect_mgr.h"
#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "battle/stage_battle/stage_battle_sides.h"
#include "battle_modes/infinity_tower/brain.h"
#include "battle_modes/infinity_tower/controller.h"
#include "frame/battle_mgr.h"
#include "frame/game_enum.h"
#include "frame/game_event_mgr.h"
#include "frame/game_mgr.h"
#include "network/session.h"
#include "ui/popup_mgr.h"
#include "units/unit.h"
#include "world_map/offline_mode_mgr.h"

namespace ns_scene_infinity_tower {

namespace {

ns_infinity_tower::infinity_tower_mgr& tower() { return ns_infinity_tower::infinity_tower_mgr::instance(); }

void enter_end(game_enum::text_type in_banner) {
  battle_mgr::instance().reset_units_state();
  game_event_mgr::instance().dispatch_text_show(in_banner);
}

}  // namespace

bool scene_infinity_tower::init_internal() {
  const bool made = mode_scene::init_internal();
  // Started whatever the base init returned; the caller still gets the base's result.
  start_offline_mode_set_timer();
  return made;
}

void scene_infinity_tower::dispose() {
  scene_ingame_abstract::dispose();
  // The keep-alive belongs to a singleton and not to this scene, so it would go on after disposal
  // if it were not stopped here.
  stop_offline_mode_set_timer();
  dispose_ui_scene();
}

bool scene_infinity_tower::reset(bool in_use_reset_time) {
  const int32_t floor = ns_infinity_tower::infinity_tower_info_mgr::instance().current_lv();
  // The floor is read anew on each reset, and its battle type is in place before the base reset
  // runs.
  set_battle_type(static_cast<int>(ns_infinity_tower::infinity_tower_mgr::get_battle_type(floor)));
  refresh_bg();
  refresh_field();
  // Both marks belong to the floor just left. A did_return kept on would silence the next result,
  // and a kept stage pass mark would make the next clear report one floor too many.
  tower().set_did_return(false);
  tower().set_is_stage_pass_2(false);
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  popups.hide(ns_popup::popup_enum::index::INFINITY_TOWER_SELECT, true);
  popups.hide(ns_popup::popup_enum::index::INFINITY_TOWER_RETURN, true);
  return scene_ingame_abstract::reset(in_use_reset_time);
}

bool scene_infinity_tower::refresh_bg() {
  // A negative index means no background has been asked for yet. The first reset loads it and
  // later ones return here, since every floor uses the same one; refresh_field works alike.
  if (bg_index_ >= 0) return true;
  bg_index_ = 0;
  return load_part(PATH_BG, true);
}

bool scene_infinity_tower::refresh_field() {
  if (field_index_ >= 0) return true;
  field_index_ = 0;
  return load_part(PATH_FIELD, false);
}

bool scene_infinity_tower::start_offline_mode_set_timer() {
  return ns_offline_mode::offline_mode_mgr::instance().start_keep_alive();
}

bool scene_infinity_tower::stop_offline_mode_set_timer() {
  ns_offline_mode::offline_mode_mgr::instance().stop_keep_alive();
  return true;
}

bool scene_infinity_tower::move_hero(float in_time_elapsed) {
  ns_team::team_base* mine = ns_scene_game::sides::team(ns_team::team_enum::MY_TEAM);
  if (mine == nullptr) return false;
  std::vector<ns_unit::unit*> units;
  mine->get_units_in_order(units);
  if (units.empty()) return false;
  for (ns_unit::unit* each : units) {
    if (each == nullptr) continue;
    // The step scales with the frame's time and with each unit's own speed, so a unit with a
    // move_vel of 2 covers twice the way of one with 1 and the side spreads out as it marches.
    each->set_x(each->x() + each->move_vel() * MARCH_SPEED * in_time_elapsed);
    each->set_dir(ns_unit::unit_enum::dir::RIGHT, true);
  }
  return true;
}

void scene_infinity_tower::on_battle_time_out() {
  // Running out of time counts as a failure; without a controller nothing happens.
  if (ns_scene_infinity_tower::controller* owner = controller_concrete()) owner->set_fail();
}

void scene_infinity_tower::on_clear_enter() { enter_end(game_enum::CLEAR); }

void scene_infinity_tower::on_fail_enter() { enter_end(game_enum::FAIL); }

void scene_infinity_tower::on_clear_result_enter() {
  // The march comes before the return check, so my side steps right even when no request follows.
  move_hero(game_mgr::instance().time_elapsed());
  if (tower().did_return()) return;
  ns_network::session::instance().check_exception();
  ns_infinity_tower::infinity_tower_connect_mgr::instance().enable_get(ns_infinity_tower::infinity_tower_enum::CLEAR);
}

// The same floor again, without any request.
void scene_infinity_tower::on_fail_result_enter() {
  // After a return no reset is sent, so the scene stays in FAIL_RESULT and does not replay the
  // floor.
  if (tower().did_return()) return;
  ns_network::session::instance().check_exception();
  game_event_mgr::instance().dispatch_game_reset();
}

}  // namespace ns_scene_infinity_tower
