/*
 * Turns the shared countdown into two actions: each update passes the remaining seconds to
 * goods_period_mgr's listeners, which include the overviews, and completion asks the server for
 * the period progress again.
 */
#include "shop/goods_period_reset_time_mgr.h"

#include "shop/goods_period_mgr.h"
#include "shop/shop_connect_mgr.h"

namespace ns_goods_period {

goods_period_reset_time_mgr& goods_period_reset_time_mgr::instance() {
  static goods_period_reset_time_mgr mgr;
  return mgr;
}

goods_period_reset_time_mgr::goods_period_reset_time_mgr()
    : cooltime_abstract(ns_timer::timer_enum::GOODS_PERIOD_RESET_COOLTIME) {}

void goods_period_reset_time_mgr::onComplete() { ns_shop::shop_connect_mgr::instance().goods_period_refresh(); }

void goods_period_reset_time_mgr::onUpdate() {
  goods_period_mgr::instance().dispatch_reset_time_refresh(cooltime_remain_sec());
}

}  // namespace ns_goods_period
