/*
 * Requests set a flag through one shared event, and late_update turns that flag into a single
 * rebuild.
 */
#include "ui/layout_refresh.h"

#include "engine/ui_layout.h"
#include "engine/ui_rect_transform.h"

multicast_event<void()>& layout_refresh::event_refresh() {
  static multicast_event<void()> event;
  return event;
}

bool layout_refresh::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(event_refresh(), this, &layout_refresh::onRefresh);
  return true;
}

bool layout_refresh::remove_event() { return ComponentCustomCallback::remove_event(); }

void layout_refresh::late_update() {
  if (!need_update_) return;
  // Cleared before the rebuild, so a request raised while it runs survives for a later
  // late_update.
  need_update_ = false;
  last_rebuild_count_ = engine::force_rebuild_layout_immediate(get_component<engine::rect_transform>());
}
