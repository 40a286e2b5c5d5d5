/*
 * Keeps a banner's text and visibility in step with the text that session_links supplies, once on
 * awake and again on each refresh event.
 */
#include "network/maintenance_notice.h"

#include <string>

#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "network/session_links.h"

namespace ns_network {

void maintenance_notice::awake() {
  add_event();
  refresh();
}

bool maintenance_notice::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_maintenance_reserve_refesh, this, &maintenance_notice::refresh);
  return true;
}

void maintenance_notice::refresh() {
  const session_links& links = session_links::instance();
  // An unset link counts as an empty text, so the banner hides.
  const std::string text = links.maintenance_reserve_str ? links.maintenance_reserve_str() : std::string();
  engine::text* txt = txt_.get();
  const bool visible = txt && !text.empty();
  if (visible) txt->set_text(text);
  owner()->set_active(visible);
}

}  // namespace ns_network
