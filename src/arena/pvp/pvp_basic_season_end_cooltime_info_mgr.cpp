/*
 * Connects the season countdown to the rest of the arena: the timer base calls onUpdate and
 * onComplete, which pass the remaining seconds to pvp_basic_mgr's event and, at the end, lead to a
 * new enable request.
 */
#include "arena/pvp/pvp_basic_season_end_cooltime_info_mgr.h"

#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_basic_enum.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/modes/delayed_refresh.h"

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
  // The lambda captures this and runs later; that holds because the one instance is a
  // function-local static that lives until the program exits.
  ns_modes::start_delayed_refresh([this] { onEnableGetSend(); });
}

void pvp_basic_season_end_cooltime_info_mgr::onEnableGetSend() {
  // Asks with REFRESH, not BATTLE_START, as no battle is being entered here.
  pvp_basic_connect_mgr::instance().enable_get(pvp_basic_enum::REFRESH);
}

}  // namespace ns_pvp_basic
