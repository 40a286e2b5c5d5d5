#pragma once
// ns_shop::shop_reset_time_mgr: the countdowns to the next daily, weekly and
// monthly package reset (timers 50, 51, 52), fed by the buy counts answer and
// running only while the shop popup shows. When one runs out the buy counts
// are asked again.
#include <array>
#include <cstdint>
#include <memory>

#include "frame/cooltime_item.h"
#include "frame/multicast_event.h"

namespace ns_shop {

class shop_reset_time_mgr {
 public:
  enum period : int { DAILY = 0, WEEKLY = 1, MONTHLY = 2, END = 3 };

  static shop_reset_time_mgr& instance();
  virtual ~shop_reset_time_mgr() = default;

  // Each raised with the period's remaining seconds (-1 when stopped or missing).
  multicast_event<void(int32_t)> event_refresh_daily;
  multicast_event<void(int32_t)> event_refresh_weekly;
  multicast_event<void(int32_t)> event_refresh_monthly;

  // All three; a countdown without seconds left is stopped instead.
  void check_start_timer();
  void stop_timer();
  int check_start_timer(period in_period);
  int stop_timer(period in_period);

  // -1 without the countdown.
  int32_t remain_sec(period in_period) const;
  void set_remain_sec(period in_period, int32_t in_sec);
  int32_t remain_sec_daily() const { return remain_sec(DAILY); }
  int32_t remain_sec_weekly() const { return remain_sec(WEEKLY); }
  int32_t remain_sec_monthly() const { return remain_sec(MONTHLY); }

  // Releases the countdowns; their callbacks are dropped.
  virtual void dispose();

 private:
  shop_reset_time_mgr();
  ns_cooltime::cooltime_item* item(period in_period) const;
  multicast_event<void(int32_t)>& event_of(period in_period);
  void onUpdate(period in_period);
  void onComplete(period in_period);

  std::array<std::unique_ptr<ns_cooltime::cooltime_item>, END> items_;
  std::array<subscription, 2 * END> subs_;
};

}  // namespace ns_shop
