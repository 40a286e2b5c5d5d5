/*
 * Keeps the button's label equal to the stored battle speed and turns a press into a return to x1
 * or the speed popup. onClick does not write the label: the hub's speed event reaches onRefresh,
 * which reads the speed again. awake listens before its first refresh_text.
 */
#include "battle/controls/speed_change.h"

#include "battle/controls/control_helpers.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_scene_ingame {

using tuto = ns_tutorial::tutorial_enum;

void speed_change::awake() {
  init();
  add_event();
  refresh_text();
}

void speed_change::init() { controls::check_part(static_cast<bool>(txt_), TAG, "txt"); }

bool speed_change::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_game_speed_refresh, this, &speed_change::onRefresh);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &speed_change::onTutoStateChange);
  return true;
}

std::string speed_change::str_speed(float in_speed) {
  // The match is exact, so 2.5 gives an empty text, not the nearest speed.
  if (in_speed == game_enum::GAME_SPEED_3X) return "x3";
  if (in_speed == game_enum::GAME_SPEED_2X) return "x2";
  if (in_speed == game_enum::GAME_SPEED_1X) return "x1";
  return "";
}

void speed_change::refresh_text() {
  if (engine::text* txt = txt_.get()) txt->set_text(str_speed(game_info_mgr::instance().game_speed_battle()));
}

void speed_change::onClick() {
  controls::click_sound();
  game_info_mgr& info = game_info_mgr::instance();
  // This asks for the current speed, not the stored one on the label. Outside the fight a button
  // reading x2 still opens the popup, as the current speed is 1.
  if (info.game_speed() != game_enum::GAME_SPEED_1X) {
    info.game_speed_battle_set(game_enum::GAME_SPEED_1X);
    return;
  }
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::GAME_SPEED, {});
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tuto::GAME_SPEED_NEW});
}

void speed_change::onTutoStateChange(tuto::state::value in_state, const std::any&) {
  if (in_state == tuto::state::FIND_SPEED_CHANGE_BTN && is_active_and_enabled()) controls::point_at(owner());
}

}  // namespace ns_scene_ingame
