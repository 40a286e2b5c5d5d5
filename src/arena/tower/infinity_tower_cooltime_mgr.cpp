/*
 * Turns the base countdown's two hooks into tower actions: onUpdate passes the remaining seconds
 * to the tower manager's event, and onComplete requests the tower state through a delayed step.
 */
#include "arena/tower/infinity_tower_cooltime_mgr.h"

#include "arena/tower/infinity_tower_connect_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "arena/modes/delayed_refresh.h"

namespace ns_infinity_tower {

infinity_tower_cooltime_mgr& infinity_tower_cooltime_mgr::instance() {
  static infinity_tower_cooltime_mgr mgr;
  return mgr;
}

infinity_tower_cooltime_mgr::infinity_tower_cooltime_mgr()
    : cooltime_abstract(ns_timer::timer_enum::INFINITY_TOWER_RETURN_COOLTIME) {}

void infinity_tower_cooltime_mgr::onUpdate() {
  infinity_tower_mgr::instance().dispatch_return_cooltime_refresh(cooltime_remain_sec());
}

void infinity_tower_cooltime_mgr::onComplete() {
  // The lambda can hold this across the delay because the one instance is a function-local static,
  // not a screen that may close.
  ns_modes::start_delayed_refresh([this] { onEnableGetSend(); });
}

void infinity_tower_cooltime_mgr::onEnableGetSend() { infinity_tower_connect_mgr::instance().info_get(); }

}  // namespace ns_infinity_tower
