#pragma once
// The period's two countdowns: how long the play stage can still be played
// (timer 61) and how long until the server resets the period (timer 62).
// Each tick is raised; when either runs out the period's state is asked
// again, whose answer starts them anew.
#include <cstdint>
#include <memory>

#include "frame/cooltime_item.h"
#include "frame/disposable_interface.h"
#include "frame/multicast_event.h"

namespace ns_dark_eye {

class dark_eye_cooltime_mgr : public disposable_interface {
 public:
  static dark_eye_cooltime_mgr& instance();
  dark_eye_cooltime_mgr(const dark_eye_cooltime_mgr&) = delete;
  dark_eye_cooltime_mgr& operator=(const dark_eye_cooltime_mgr&) = delete;

  multicast_event<void(int32_t)> event_refresh_period;
  multicast_event<void(int32_t)> event_refresh_reset;

  // -1 without the item.
  int32_t remain_sec_period() const { return remain_sec(item_period_.get()); }
  int32_t remain_sec_reset() const { return remain_sec(item_reset_.get()); }
  // Each raises the matching refresh event.
  void set_remain_sec_period(int32_t in_sec);
  void set_remain_sec_reset(int32_t in_sec);
  ns_cooltime::cooltime_item* item_period() const { return item_period_.get(); }
  ns_cooltime::cooltime_item* item_reset() const { return item_reset_.get(); }

  // Runs both while seconds remain; an item at 0 or less is stopped instead. True.
  bool check_start_timer();
  static bool check_start_timer(ns_cooltime::cooltime_item* in_item);
  // Both to -1 with their timers removed. True.
  bool stop_timer();
  static bool stop_timer(ns_cooltime::cooltime_item* in_item);

  void onUpdatePeriod() { raise(event_refresh_period, item_period_.get()); }
  void onUpdateReset() { raise(event_refresh_reset, item_reset_.get()); }
  void onComplete();

  void dispose() override;

 private:
  dark_eye_cooltime_mgr();
  static int32_t remain_sec(const ns_cooltime::cooltime_item* in_item) {
    return in_item ? in_item->cooltime_remain_sec() : -1;
  }
  static void raise(multicast_event<void(int32_t)>& io_event, const ns_cooltime::cooltime_item* in_item) {
    if (!io_event.empty()) io_event.dispatch(remain_sec(in_item));
  }

  std::unique_ptr<ns_cooltime::cooltime_item> item_period_;
  std::unique_ptr<ns_cooltime::cooltime_item> item_reset_;
  subscription subs_[4];
};

}  // namespace ns_dark_eye
