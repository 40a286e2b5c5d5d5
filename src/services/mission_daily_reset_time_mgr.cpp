#include "services/mission_daily_reset_time_mgr.h"

#include "services/mission_daily_connect_mgr.h"
#include "services/mission_daily_mgr.h"

namespace ns_mission::daily {

mission_daily_reset_time_mgr& mission_daily_reset_time_mgr::instance() {
  static mission_daily_reset_time_mgr mgr;
  return mgr;
}

mission_daily_reset_time_mgr::mission_daily_reset_time_mgr()
    : cooltime_abstract(ns_timer::timer_enum::MISSION_DAILY_RESET_COOLTIME) {}

void mission_daily_reset_time_mgr::onComplete() { mission_daily_connect_mgr::instance().refresh(); }

void mission_daily_reset_time_mgr::onUpdate() {
  mission_daily_mgr::instance().dispatch_reset_time_refresh(cooltime_remain_sec());
}

}  // namespace ns_mission::daily
