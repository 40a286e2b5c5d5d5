/*
 * Shows or hides the sleep button by asking is_offered() again whenever something relevant
 * changes. Both event handlers end in refresh(), so the rule lives in one place, and a press
 * merely sets a flag in battle_mgr.
 */
#include "battle/controls/sleep_mode_button.h"

#include "battle/controls/control_helpers.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/scene_mgr.h"

namespace ns_scene_game {

void sleep_mode::awake() {
  // Connected before the first refresh(), which may deactivate the object; these events are what
  // brings it back.
  add_event();
  refresh();
}

bool sleep_mode::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_game_state_set, this, &sleep_mode::onGameStateSet);
  listen(battle_mgr::instance().event_auto_type_refresh, this, &sleep_mode::onAutoTypeRefresh);
  return true;
}

bool sleep_mode::is_offered() {
  if (battle_mgr::instance().is_auto_enabled()) return true;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the button is offered through auto-repeat alone.
  return scenes != nullptr && scenes->is_current_scene_infinity_tower();
}

void sleep_mode::refresh() {
  if (is_offered())
    show();
  else
    hide();
}

void sleep_mode::show() { owner()->set_active(true); }

void sleep_mode::hide() { owner()->set_active(false); }

void sleep_mode::onGameStateSet(game_enum::state in_state) {
  // Other states leave the button as it is.
  if (in_state == game_enum::BATTLE) refresh();
}

void sleep_mode::onAutoTypeRefresh(game_enum::auto_type) { refresh(); }

void sleep_mode::onClick() {
  ns_scene_ingame::controls::click_sound();
  battle_mgr::instance().set_is_sleep_mode(true);
}

}  // namespace ns_scene_game
