#pragma once
// ns_goods_period::goods_period_mgr: the period packages' events and their
// overview popups (GOODS_PERIOD_OVERVIEW_1 168 for TYPE_1, _2 169 for TYPE_2).
#include <cstdint>
#include <string>

#include "frame/multicast_event.h"
#include "shop/goods_period_info_mgr.h"

namespace ns_goods_period {

class goods_period_mgr {
 public:
  static goods_period_mgr& instance();

  // The progress store changed.
  multicast_event<void()> event_refresh;
  // The seconds left until the server's next period day.
  multicast_event<void(int32_t)> event_reset_time_refresh;
  int dispatch_refresh() { return event_refresh.dispatch() ? 1 : 0; }
  int dispatch_reset_time_refresh(int32_t in_sec) { return event_reset_time_refresh.dispatch(in_sec) ? 1 : 0; }

  // Opens the type's overview with [type, is_from_server]; false for NONE.
  bool show_overview(goods_period_enum::TYPE in_type, bool in_is_from_server) const;
  // An overview popup of either type is showing.
  static bool is_overview_showing();
  // "period1", "period2"; empty for any other type.
  static std::string get_product_id(goods_period_enum::TYPE in_type);

 private:
  goods_period_mgr() = default;
};

}  // namespace ns_goods_period
