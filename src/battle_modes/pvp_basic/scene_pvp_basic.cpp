/*
 * Supplies the arena's part of the battle: what a reset loads and selects, and the hooks that the
 * mode's states call from READY to the result. At READY the start request has to be sent, or the
 * player goes back to the world map. An ended battle passes through two hooks: the first shows the
 * banner and counts the missions, and the second, END_BANNER_TIME later, hands the outcome to the
 * arena manager.
 */
#include "battle_modes/pvp_basic/scene_pvp_basic.h"

#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/pvp/pvp_mgr.h"
#include "battle/stage_battle/stage_battle_sides.h"
#include "battle_modes/pattern/mode_links.h"
#include "battle_modes/pvp_basic/brain.h"
#include "battle_modes/pvp_basic/controller.h"
#include "battle_modes/pvp_basic/holly_list.h"
#include "frame/battle_mgr.h"
#include "frame/game_enum.h"
#include "frame/game_event_mgr.h"
#include "frame/log_mgr.h"
#include "frame/scene_enum.h"
#include "items/card_equip_info_mgr.h"
#include "parties/party_info_mgr.h"
#include "frame/shared_enums.h"

namespace ns_scene_pvp_basic {

namespace {

using ns_team::team_enum;

// Each side has its own store. Any other team gives null, which makes set_current_set return false
// before it changes anything.
ns_party::party_info_mgr* party_store(team_enum::team_type in_team) {
  if (in_team == team_enum::MY_TEAM) return &ns_party::party_info_mgr_my::instance();
  if (in_team == team_enum::ENEMY_TEAM) return &ns_party::party_info_mgr_enemy::instance();
  return nullptr;
}

ns_card_equip::card_equip_info_mgr* card_store(team_enum::team_type in_team) {
  if (in_team == team_enum::MY_TEAM) return &ns_card_equip::card_equip_info_mgr_my::instance();
  if (in_team == team_enum::ENEMY_TEAM) return &ns_card_equip::card_equip_info_mgr_enemy::instance();
  return nullptr;
}

// The daily play is counted for either outcome, the win mission only for a win. A link that is not
// set is skipped.
void count_mission(bool in_is_win) {
  const ns_battle_mode::mode_links& links = ns_battle_mode::mode_links::instance();
  if (links.daily_add) links.daily_add(scene_pvp_basic::DAILY_PVP_BASIC_PLAY, 1);
  if (in_is_win && links.mission_set) links.mission_set(scene_pvp_basic::MISSION_PVP_BASIC_WIN, 1);
}

void enter_end(game_enum::text_type in_banner) {
  // The units are reset first, so whatever listens for the banner finds them already reset.
  battle_mgr::instance().reset_units_state();
  game_event_mgr::instance().dispatch_text_show(in_banner);
}

}  // namespace

bool scene_pvp_basic::init_internal() {
  // Only logged: without a list, showing and hiding the decorations return false and do nothing.
  if (!holly_list_) log_mgr::instance().log_error(TAG, "holly_list");
  return mode_scene::init_internal();
}

// The results of the loads, the decorations and the set choices are dropped, so a failure there
// does not stop the reset. The sets are chosen before the base reset, which therefore runs with
// them already selected.
bool scene_pvp_basic::reset(bool in_use_reset_time) {
  set_battle_type(static_cast<int>(map::map_enum::VS));
  refresh_bg();
  refresh_field();
  show_holly_list();
  set_current_set(team_enum::MY_TEAM, SET_INDEX_ATTACK);
  set_current_set(team_enum::ENEMY_TEAM, SET_INDEX_DEFENSE);
  return scene_ingame_abstract::reset(in_use_reset_time);
}

bool scene_pvp_basic::refresh_bg() { return load_part(PATH_BG, true); }

bool scene_pvp_basic::refresh_field() { return load_part(PATH_FIELD, false); }

bool scene_pvp_basic::show_holly_list() {
  holly_list* list = holly_list_.get();
  return list != nullptr && list->show();
}

bool scene_pvp_basic::hide_holly_list() {
  holly_list* list = holly_list_.get();
  return list != nullptr && list->hide();
}

bool scene_pvp_basic::set_current_set(team_enum::team_type in_team, int32_t in_set) {
  ns_party::party_info_mgr* parties = party_store(in_team);
  ns_card_equip::card_equip_info_mgr* cards = card_store(in_team);
  if (parties == nullptr || cards == nullptr) return false;
  const int32_t scene = ns_scene::scene_enum::PVP_BASIC;
  // Both stores are switched before the results are combined; joined directly with &&, a failed
  // party set would leave the cards on their old set.
  const bool party_set = parties->set_current_set_index(scene, in_set, false, false, false);
  const bool card_set = cards->set_current_set_index(scene, in_set, false);
  return party_set && card_set;
}

// False means the start request was not sent; the player is then taken to the world map, provided
// the scene has a controller.
bool scene_pvp_basic::on_ready_admission() {
  const bool sent = ns_pvp_basic::pvp_basic_connect_mgr::instance().pvp_start(
      ns_pvp_basic::pvp_basic_mgr::instance().enemy_uid(), ns_pvp::pvp_mgr::instance().is_direct_enter());
  if (sent) return true;
  if (ns_scene_pvp_basic::controller* owner = controller_concrete()) owner->go_world_map();
  return false;
}

void scene_pvp_basic::on_ready_cards() {
  // Nothing is made when the opponent's side does not exist.
  if (ns_team::team_base* enemy = ns_scene_game::sides::team(team_enum::ENEMY_TEAM)) enemy->make_cards();
}

void scene_pvp_basic::on_ready_entered() { game_event_mgr::instance().dispatch_text_show(game_enum::VS_START); }

// The time is up: one kill is a win.
void scene_pvp_basic::on_battle_time_out() {
  if (ns_scene_pvp_basic::controller* owner = controller_concrete()) owner->set_clear();
}

// Called as the CLEAR state is entered, so the win is counted when the banner appears and not when
// the result is handed over.
void scene_pvp_basic::on_clear_enter() {
  enter_end(game_enum::WIN);
  count_mission(true);
}

void scene_pvp_basic::on_fail_enter() {
  enter_end(game_enum::LOSE);
  count_mission(false);
}

// Runs after the banner's 2 s. Setting the result in on_clear_enter instead would report it while
// the banner still stands.
void scene_pvp_basic::on_clear_result_enter() { ns_pvp_basic::pvp_basic_mgr::instance().set_result(ns_pvp::pvp_enum::WIN); }

void scene_pvp_basic::on_fail_result_enter() { ns_pvp_basic::pvp_basic_mgr::instance().set_result(ns_pvp::pvp_enum::LOSE); }

}  // namespace ns_scene_pvp_basic
