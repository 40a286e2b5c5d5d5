/*
 * Counts open requests for the background and shows or hides its own object to match. Hub events
 * enter through onSetVisible and onReset, which drop them while the owner is absent or inactive.
 * set_visible then moves the count, and a result below 1 goes through reset, which hides the
 * object.
 */
#include "ui/click_bg.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_event_mgr.h"
#include "frame/util_mgr.h"
#include "ui/ui_place.h"

void click_bg::awake() {
  init();
  add_event();
  // Comes after init because reset refuses to work until did_init_ is set.
  reset();
}

void click_bg::init() {
  if (did_init_) return;
  did_init_ = true;
  util_mgr::instance().check_null(TAG, obj_parent_.get(), "obj_parent_");
}

bool click_bg::add_event() {
  // Stops here on a repeated call; connecting the handlers twice would count one request as two.
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  listen(hub.event_click_bg_visible, this, &click_bg::onSetVisible);
  listen(hub.event_click_bg_reset, this, &click_bg::onReset);
  return true;
}

bool click_bg::reset() {
  if (!did_init_) return false;
  show_count_ = 0;
  owner()->set_active(false);
  return true;
}

bool click_bg::set_visible(bool in_is_visible) {
  if (!did_init_) return false;
  show_count_ += in_is_visible ? 1 : -1;
  // A surplus close takes 0 to -1, and reset puts it back to 0, so the next open reaches 1 and
  // shows the object.
  if (show_count_ < 1) return reset();
  // A drop from 2 to 1 leaves the background as it is (shown).
  if (show_count_ == 1 && in_is_visible) owner()->set_active(true);
  return true;
}

void click_bg::onClick() { game_event_mgr::instance().dispatch_click_bg_click(); }

bool click_bg::is_parent_active() const {
  const engine::component* parent = obj_parent_.get();
  return parent && parent->is_active_and_enabled();
}

void click_bg::onSetVisible(bool in_is_visible) {
  if (is_parent_active()) set_visible(in_is_visible);
}

void click_bg::onReset() {
  if (is_parent_active()) reset();
}

click_bg* build_click_bg(engine::game_object& in_parent, engine::component& in_owner) {
  engine::game_object* obj = engine::create_object(click_bg::TAG, &in_parent);
  obj->set_sibling_index(0);
  ns_ui::stretch_over_parent(*obj);
  // Clear: the scene stays as it is around the open list.
  auto* ground = obj->add_component<engine::image>();
  ground->set_color({0.0f, 0.0f, 0.0f, 0.0f});
  ground->set_raycast_target(true);
  auto* catcher = obj->add_component<click_bg>(&in_owner);
  obj->add_component<engine::button>()->add_on_click([catcher] { catcher->onClick(); });
  return catcher;
}
