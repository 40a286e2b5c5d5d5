/*
 * Keeps the two entry numbers and passes the remaining seconds straight on to the shared PvP event
 * without storing them.
 */
#include "arena/pvp/pvp_basic_cooltime_mgr.h"

#include "arena/pvp/pvp_mgr.h"
#include "frame/scene_enum.h"

namespace ns_pvp_basic {

pvp_basic_cooltime_mgr& pvp_basic_cooltime_mgr::instance() {
  static pvp_basic_cooltime_mgr mgr;
  return mgr;
}

bool pvp_basic_cooltime_mgr::set_info(int32_t in_count, int32_t in_max_count, int32_t in_remain_time) {
  count_ = in_count;
  max_count_ = in_max_count;
  // Raised after both numbers are stored, so a listener that reads count() gets the new ones. The
  // result is dropped: having no listener is no failure.
  ns_pvp::pvp_mgr::instance().dispatch_cooltime_refresh(ns_scene::scene_enum::PVP_BASIC, in_remain_time);
  return true;
}

bool pvp_basic_cooltime_mgr::use_count() {
  // Keeps count_ from going below 0.
  if (count_ < 1) return false;
  --count_;
  return true;
}

}  // namespace ns_pvp_basic
