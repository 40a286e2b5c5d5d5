/*
 * Runs a popup from waking to removal, with one alpha tween serving both fades. Showing and hiding
 * each set the click guard, stop the running fade and start their own; the end of the fade
 * finishes the job through a callback. Without a fade the same finishing step runs directly,
 * except when a show fade fails to start: then only the guard is cleared.
 */
#include "ui/popup.h"

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/util_mgr.h"
#include "ui/popup_click_receiver.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_rows.h"

namespace ns_popup {

namespace {
// Every UI renderer of the popup, inactive children included, at that alpha.
void set_alpha_ui_renderer(engine::game_object* in_obj, float in_alpha) {
  for (engine::graphic* g : in_obj->get_components_in_children<engine::graphic>(true)) g->set_renderer_alpha(in_alpha);
}
}  // namespace

void popup::awake() {
  // The check keeps it to one receiver; two would pass on each click twice.
  if (!owner()->get_component<popup_click_receiver>()) owner()->add_component<popup_click_receiver>(this);
  init();
  init_tween();
  add_event();
  reset();
}

void popup::on_destroy() { ComponentCustomCallback::on_destroy(); }

bool popup::reset() { return false; }

bool popup::add_event() { return ComponentCustomCallback::add_event(); }

bool popup::remove_event() { return ComponentCustomCallback::remove_event(); }

void popup::dispose() {
  remove_event();
  stop_tween();
  type_ = popup_enum::index::NONE;
}

void popup::onCloseClick() {
  if (did_click_) return;
  if (!is_bg_click_) links::play_click_sound();
  hide(true);
}

void popup::on_pointer_click(const engine::game_object* in_press_obj, const engine::game_object* in_release_obj) {
  if (did_click_ || !hide_when_click_dark_layer_) return;
  if (in_press_obj != in_release_obj || in_release_obj != owner()) return;
  // Set before the shared close path so that it skips the click sound; the next show clears it.
  is_bg_click_ = true;
  onCloseClick();
}

void popup::place_shown_rows() {
  if (auto* rows = owner()->get_component<popup_rows>()) rows->place_shown();
}

bool popup::show(bool in_use_tween) {
  place_shown_rows();
  did_click_ = true;
  is_bg_click_ = false;
  stop_tween();
  if (!in_use_tween || links::is_pause()) {
    show_complete();
  } else if (!show_tween()) {
    // No callback will come to release the guard, and with it set the close button would stay
    // dead.
    did_click_ = false;
  }
  return true;
}

void popup::show_complete() {
  did_click_ = false;
  set_alpha_ui_renderer(owner(), 1.0f);
}

bool popup::hide(bool in_use_tween) {
  did_click_ = true;
  stop_tween();
  // The order matters: hide_tween is tried only when a fade is allowed, and once it starts,
  // removal is left to its callback.
  if (!in_use_tween || links::is_pause() || !hide_tween()) hide_internal();
  return true;
}

bool popup::hide_internal() {
  if (!popup_mgr::instance().remove_item(type_)) util_mgr::instance().dispose(owner());
  return true;
}

bool popup::init_tween() {
  if (owner()->get_component<tween_alpha_ui_renderer>()) {
    tween_ = owner()->get_component<tween_alpha_ui_renderer>();
    return false;
  }
  tween_alpha_ui_renderer* made = owner()->add_component<tween_alpha_ui_renderer>();
  if (!made) return false;
  made->set_is_auto_play(false);
  made->set_is_auto_hide(false);
  made->set_is_ping_pong(false);
  made->set_loop_count(1);
  tween_ = made;
  return true;
}

bool popup::show_tween() {
  tween_alpha_ui_renderer* t = tween_.get();
  if (!t) return false;
  // The callback holds a ref, not a bare pointer, because the popup may be destroyed before the
  // fade ends.
  engine::ref<popup> self(this);
  return t->start(TWEEN_DURATION, 0.0f, 1.0f, [self] {
    if (popup* p = self.get()) p->show_complete();
  });
}

bool popup::hide_tween() {
  tween_alpha_ui_renderer* t = tween_.get();
  if (!t) return false;
  engine::ref<popup> self(this);
  return t->start(TWEEN_DURATION, 1.0f, 0.0f, [self] {
    if (popup* p = self.get()) p->onHideTweenComplete();
  });
}

void popup::stop_tween() {
  if (tween_alpha_ui_renderer* t = tween_.get()) t->stop();
}

void popup::onHideTweenComplete() { hide_internal(); }

}  // namespace ns_popup
