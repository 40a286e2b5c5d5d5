#include "arena/pvp/pvp_basic_season_end_cooltime_info_mgr.h"

#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_basic_enum.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "engine/random.h"
#include "frame/timer.h"
#include "ui/notice_mgr.h"

namespace ns_pvp_basic {

pvp_basic_season_end_cooltime_info_mgr& pvp_basic_season_end_cooltime_info_mgr::instance() {
  static pvp_basic_season_end_cooltime_info_mgr mgr;
  return mgr;
}

pvp_basic_season_end_cooltime_info_mgr::pvp_basic_season_end_cooltime_info_mgr()
    : cooltime_abstract(ns_timer::timer_enum::PVP_BASIC_SEASON_END_COOLTIME) {}

void pvp_basic_season_end_cooltime_info_mgr::onUpdate() {
  pvp_basic_mgr::instance().dispatch_season_end_cooltime_refresh(cooltime_remain_sec());
}

void pvp_basic_season_end_cooltime_info_mgr::onComplete() {
  ns_notice::notice_mgr::instance().show_notice_load_info_ing();
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return;
  // The presentation source: a refresh delay must not move the battle's draws.
  const float delay = engine::presentation_random().range(REFRESH_DELAY_MIN, REFRESH_DELAY_MAX);
  timers->start_using_sec(ns_timer::timer_enum::REFRESH_DELAY, delay, true,
                          [this](const ns_timer::timer_obj_list&) { onEnableGetSend(); }, {}, false);
}

void pvp_basic_season_end_cooltime_info_mgr::onEnableGetSend() {
  ns_notice::notice_mgr::instance().hide_notice();
  pvp_basic_connect_mgr::instance().enable_get(pvp_basic_enum::REFRESH);
}

}  // namespace ns_pvp_basic
