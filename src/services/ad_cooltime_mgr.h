#pragma once
// ns_ad::ad_cooltime_mgr: the watch cooldown (timer 53) and the countdown to
// the server's daily reset (timer 54). Either one running out asks the
// server for the watch state again.
#include <cstdint>
#include <memory>

#include "frame/cooltime_item.h"
#include "frame/multicast_event.h"

namespace ns_ad {

class ad_cooltime_mgr {
 public:
  static ad_cooltime_mgr& instance();

  // Raised with the remaining seconds (-1 for a missing countdown) whenever they change.
  multicast_event<void(int32_t)> event_refresh_watch;
  multicast_event<void(int32_t)> event_refresh_reset;

  int32_t remain_sec_watch() const { return item_watch_ ? item_watch_->cooltime_remain_sec() : -1; }
  int32_t remain_sec_reset() const { return item_reset_ ? item_reset_->cooltime_remain_sec() : -1; }
  void set_remain_sec_watch(int32_t in_sec) {
    if (item_watch_) item_watch_->set_cooltime_remain_sec(in_sec);
  }
  void set_remain_sec_reset(int32_t in_sec) {
    if (item_reset_) item_reset_->set_cooltime_remain_sec(in_sec);
  }

  // Each countdown runs only while seconds remain.
  void check_start_timer();
  void stop_timer();
  void dispose();

 private:
  ad_cooltime_mgr();
  void onComplete();

  std::unique_ptr<ns_cooltime::cooltime_item> item_watch_;
  std::unique_ptr<ns_cooltime::cooltime_item> item_reset_;
  subscription subs_[4];
};

}  // namespace ns_ad
