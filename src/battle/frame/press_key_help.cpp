/*
 * Chooses the skip hint's wording once, for touch or for keys, then only switches its object on
 * and off by event; awake subscribes before it hides the object.
 */
#include "battle/frame/press_key_help.h"

#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/log_mgr.h"
#include "network/platform_mgr.h"

namespace ns_scene_ingame {

void press_key_help::awake() {
  init();
  add_event();
  owner()->set_active(false);
}

void press_key_help::init() {
  if (did_init_) return;
  // Set before the null check, so a missing text is logged once and not tried again.
  did_init_ = true;
  engine::text* text = txt_.get();
  if (text == nullptr) {
    log_mgr::instance().log_error(TAG, "txt");
    return;
  }
  const bool mobile = ns_platform::platform_mgr::instance().is_mobile();
  text->set_text(lang_mgr::instance().get_text(mobile ? "TOUCH_SCREEN_SKIP" : "PRESS_KEY_SKIP"));
}

bool press_key_help::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_press_key_text_visible, this, &press_key_help::onVisible);
  return true;
}

void press_key_help::reset() {
  // Until init has run, the object's active state is left alone.
  if (did_init_) owner()->set_active(false);
}

void press_key_help::onVisible(bool in_is_visible) { owner()->set_active(in_is_visible); }

}  // namespace ns_scene_ingame
