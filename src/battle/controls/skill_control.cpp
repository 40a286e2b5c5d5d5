/*
 * Plugs the automatic-skill setting into the shared toggle button and ties it to the tutorials.
 * The constructor hands the base three functions that reach the setting, and after_toggle() then
 * decides what a press means for the tutorial. A separate listener lets a running tutorial find
 * this button.
 */
#include "battle/controls/skill_control.h"

#include "battle/controls/control_helpers.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_scene_ingame {

using tuto = ns_tutorial::tutorial_enum;

bool skill_control::add_event() {
  if (!auto_toggle_button::add_event()) return false;
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &skill_control::onTutoStateChange);
  return true;
}

namespace {

multicast_event<void()>& refresh_event() { return game_event_mgr::instance().event_skill_control_refresh; }
bool is_auto() { return game_info_mgr::instance().is_skill_control_auto(); }
bool toggle() { return game_info_mgr::instance().skill_control_toggle(); }

// The functions are passed, not called, so no manager is touched while this constant is set up.
const auto_toggle_button::setting SETTING{skill_control::TAG, refresh_event, is_auto, toggle};

}  // namespace

skill_control::skill_control() : auto_toggle_button(SETTING) {}

void skill_control::after_toggle() {
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  if (tutorials.is_playing({tuto::SKILL_AUTO})) {
    tutorials.next_step_if_playing({tuto::SKILL_AUTO});
    // A running tutorial is advanced step by step and must not also be recorded as done here.
    return;
  }
  ns_tutorial::tutorial_info_mgr& done = ns_tutorial::tutorial_info_mgr::instance();
  if (done.is_exist(tuto::HERO_SKILL)) done.push_data(tuto::SKILL_AUTO, true, true);
}

void skill_control::onTutoStateChange(tuto::state::value in_state, const std::any&) {
  // A hidden or disabled button stays silent, so the tutorial is not pointed at something the
  // player cannot press.
  if (in_state == tuto::state::FIND_SKILL_CONTROL_BTN && is_active_and_enabled()) controls::point_at(owner());
}

}  // namespace ns_scene_ingame
