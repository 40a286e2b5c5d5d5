/*
 * Turns battle events, server answers and key presses into state changes of the stage battle, and
 * keeps the clear time of a won stage. Changes go through change_state, which hands the scene both
 * the new state and a state to check: the packet, card and game start handlers name the one they
 * expect to leave, while win and loss pass -1. The scene is looked up again on each call, and a
 * missing one makes the calls do nothing and report failure.
 */
#include "battle/stage_battle/controller.h"

#include "battle/stage_battle/brain.h"
#include "battle/stage_battle/game_data.h"
#include "battle/stage_battle/scene_game.h"
#include "battle/stage_battle/state_battle.h"
#include "battle/stage_battle/state_camera_trip.h"
#include "battle/stage_battle/util_reward.h"
#include "engine/input.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/soldier_connect_mgr.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_connect_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_game {

namespace {

using tutorial = ns_tutorial::tutorial_enum;
// Clear times are kept from this level on.
constexpr int32_t CLEAR_TIME_MIN_LV = 10;


}  // namespace

void controller::init() {
  controller_abstract::init();
  util_reward_ = std::make_unique<ns_scene_game::util_reward>();
}

// When the base refuses, nothing is listened to, so a refused call cannot add the handlers.
bool controller::add_event() {
  if (!controller_abstract::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  battle_mgr& battle = battle_mgr::instance();
  listen(hub.event_reward_card_hide, this, &controller::onRewardCardHide);
  listen(hub.event_stage_clear_packet_receive, this, &controller::onStageClearPacketReceive);
  listen(hub.event_stage_fail_packet_receive, this, &controller::onStageFailPacketReceive);
  listen(battle.event_scroll_manual_start, this, &controller::onScrollManualStart);
  listen(battle.event_scroll_manual_end, this, &controller::onScrollManualEnd);
  return true;
}

bool controller::remove_event() { return controller_abstract::remove_event(); }

// The cast gives null both without a scene and for a scene of another type, so callers test the
// result before using it.
scene_game* controller::scene_concrete() const { return dynamic_cast<scene_game*>(scene_); }

ns_scene_game::game_data* controller::game_data_concrete() const {
  const scene_game* scene = scene_concrete();
  return scene != nullptr ? scene->game_data_concrete() : nullptr;
}

// The -1 stands for a missing scene or brain.
int controller::current_state_type() const {
  const scene_game* scene = scene_concrete();
  const ns_scene_game::brain* owner = scene != nullptr ? scene->brain_concrete() : nullptr;
  return owner != nullptr ? owner->current_state_type() : -1;
}

bool controller::change_state(int in_type, int in_check_type) {
  scene_game* scene = scene_concrete();
  return scene != nullptr && scene->change_state(in_type, in_check_type);
}

void controller::onStageClearPacketReceive() { change_state(enums::REWARD_CARD, enums::CLEAR); }

void controller::onStageFailPacketReceive() { change_state(enums::FAIL_RESULT, enums::FAIL); }

void controller::onRewardCardHide() { change_state(enums::CLEAR_RESULT, enums::REWARD_CARD); }

// The pause is lifted before READY is entered, and is left alone when there is no scene to move
// on.
void controller::onGameStart() {
  if (scene_concrete() == nullptr) return;
  game_info_mgr::instance().set_is_pause(false);
  change_state(enums::READY, enums::CAMERA_TRIP);
}

void controller::onGameFail() { change_state(enums::FAIL, -1); }

bool controller::set_fail() { return change_state(enums::FAIL, -1); }

// The result of check_save_clear_time is dropped on purpose of control flow: a slower time or a
// missing record does not hold up the clear. For a win without a kill, false means only that CLEAR
// was not entered; the change to FAIL has been asked for by then.
bool controller::set_clear() {
  if (scene_concrete() == nullptr) return false;
  if (enemy_kill_count_ > 0) {
    // Runs before the state change because the time is read from the BATTLE state.
    check_save_clear_time();
    return change_state(enums::CLEAR, -1);
  }
  // A battle won without a single kill counts as a loss.
  set_fail();
  return false;
}

void controller::onBossGaugeInit(ns_unit::unit* in_unit) {
  scene_game* scene = scene_concrete();
  ns_scene_ingame::ui_scene* ui = scene != nullptr ? scene->ui_scene() : nullptr;
  // The scene needs no check of its own here, since ui is null whenever scene is.
  if (ui != nullptr) ui->set_boss_gauge_unit(in_unit, scene->prefab_boss_gauge());
}

// The tests go from cheap to costly, and the key is read only during the camera trip outside sleep
// mode. A second key gives false, because set_complete accepts only the first.
bool controller::check_press_key() {
  // Asked every frame: in the battle itself the brain's own query says so,
  // without the casts that finding the state's type takes.
  const ns_scene_ingame::brain_abstract* owner = brain();
  if (owner != nullptr && owner->is_battle_mode()) return false;
  if (battle_mgr::instance().is_sleep_mode() || current_state_type() != enums::CAMERA_TRIP) return false;
  if (!engine::input::any_key_down()) return false;
  scene_game* scene = scene_concrete();
  // The scene can be used unchecked: current_state_type returned CAMERA_TRIP, which it cannot do
  // without one.
  auto* trip = dynamic_cast<state_camera_trip<scene_game>*>(scene->get_state(enums::CAMERA_TRIP));
  return trip != nullptr && trip->set_complete();
}

int controller::go_world_map() {
  const int changed = controller_abstract::go_world_map();
  // Only 1 means that the scene change was accepted. Any other result goes back to the caller with
  // the held clears unsent and nothing fetched.
  if (changed != 1) return changed;
  map::stage_connect_mgr::instance().stage_clear_reserved(false);
  ns_goods::goods_connect_mgr::instance().goods_get();
  ns_unit::hero::hero_connect_mgr::instance().hero_get();
  ns_unit::soldier::soldier_connect_mgr::instance().soldier_get();
  return changed;
}

// Starts at most one tutorial per call. Nothing is tried without a last played stage, while
// another tutorial is on, or when HERO_SKILL does not exist in the tutorial records.
void controller::check_tuto() {
  const map::stage_data_ptr stage = map::map_mgr::instance().last_played_stage_data();
  if (!stage) return;
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  if (tutorials.is_playing({tutorial::NONE})) return;
  if (!ns_tutorial::tutorial_info_mgr::instance().is_exist(tutorial::HERO_SKILL)) return;
  // A refused start passes the turn to the next tutorial; the first accepted one ends the call.
  // Battle types other than DEFENSE and OFFENSE have no tutorial of their own below.
  for (tutorial::index each : {tutorial::GAME_SPEED_NEW, tutorial::SKILL_AUTO})
    if (tutorials.start(each, false)) return;
  if (stage->battle_type() == map::map_enum::DEFENSE) tutorials.start(tutorial::DEFENSE_MODE, false);
  else if (stage->battle_type() == map::map_enum::OFFENSE) tutorials.start(tutorial::OFFENSE_MODE, false);
}

bool controller::check_save_clear_time() {
  scene_game* scene = scene_concrete();
  if (scene == nullptr) return false;
  const auto* battle = dynamic_cast<const state_battle<scene_game>*>(scene->get_state(enums::BATTLE));
  const map::map_mgr& maps = map::map_mgr::instance();
  const map::stage_data_ptr stage = maps.last_played_stage_data();
  if (battle == nullptr || !stage) return false;
  const map::stage_info_ptr record = map::stage_info_mgr::instance().get_item(stage->index(), false);
  if (!record) return false;
  // Until the top level is cleared, the old time is wiped first, so the comparison below cannot
  // keep it. With an old time of 30, a record at level 9 ends at -1 and one at level 10 takes the
  // new time even if it is slower.
  if (!maps.is_stage_clear_max_lv(stage->index())) {
    record->set_clear_time(-1);
    if (record->lv() < CLEAR_TIME_MIN_LV) return false;
  }
  const int32_t old_time = record->clear_time();
  const int32_t new_time = battle->clear_time();
  // Old times below 1 count as none, so 0 and -1 are replaced by whatever was fought. An equal
  // time does not replace the old one: 20 against 20 returns false.
  if (old_time >= 1 && new_time >= old_time) return false;
  record->set_clear_time(new_time);
  return true;
}

}  // namespace ns_scene_game
