/*
 * Keeps the button's text colour in step with a setting and passes clicks on to it. Waking checks
 * the button, starts listening and then paints once, so the first colour does not wait for a
 * refresh event. onClick itself does not repaint.
 */
#include "battle/controls/auto_toggle_button.h"

#include "battle/controls/control_helpers.h"
#include "frame/scene_mgr.h"
#include "ui/notice_mgr.h"

namespace ns_scene_ingame {

void auto_toggle_button::awake() {
  init();
  add_event();
  refresh();
}

void auto_toggle_button::init() { controls::check_part(static_cast<bool>(btn_common_), setting_.tag, "btn_common"); }

bool auto_toggle_button::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(setting_.refresh_event(), this, &auto_toggle_button::onRefresh);
  if (btn_common* btn = btn_common_.get()) listen(btn->event_click, this, &auto_toggle_button::onClick);
  return true;
}

void auto_toggle_button::refresh() { set_txt_color(controls::auto_text_color(setting_.is_auto())); }

void auto_toggle_button::onClick() {
  controls::click_sound();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // A missing scene manager counts as not PvP, so the toggle goes ahead.
  if (scenes != nullptr && scenes->is_current_scene_pvp()) {
    ns_notice::notice_mgr::instance().show_error_notice("ONLY_AUTO");
    return;
  }
  setting_.toggle();
  // Runs whatever toggle() answered, so also after a refusal.
  after_toggle();
}

void auto_toggle_button::set_txt_color(const engine::color& in_color) {
  if (btn_common* btn = btn_common_.get()) btn->set_text_color(in_color);
}

}  // namespace ns_scene_ingame
