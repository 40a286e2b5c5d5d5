#include "arena/tower/infinity_tower_cooltime_mgr.h"

#include "arena/tower/infinity_tower_connect_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "engine/random.h"
#include "frame/timer.h"
#include "ui/notice_mgr.h"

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
  ns_notice::notice_mgr::instance().show_notice_load_info_ing();
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return;
  // The presentation source: a refresh delay must not move the battle's draws.
  const float delay = engine::presentation_random().range(REFRESH_DELAY_MIN, REFRESH_DELAY_MAX);
  timers->start_using_sec(ns_timer::timer_enum::REFRESH_DELAY, delay, true,
                          [this](const ns_timer::timer_obj_list&) { onEnableGetSend(); }, {}, false);
}

void infinity_tower_cooltime_mgr::onEnableGetSend() {
  ns_notice::notice_mgr::instance().hide_notice();
  infinity_tower_connect_mgr::instance().info_get();
}

}  // namespace ns_infinity_tower
