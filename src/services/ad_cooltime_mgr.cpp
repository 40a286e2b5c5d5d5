/*
 * Owns the two countdowns and passes their ticks on as events with the remaining seconds. When
 * either completes, a refresh request goes out, and its answer sets both countdowns and starts
 * them again.
 */
#include "services/ad_cooltime_mgr.h"

#include "services/ad_connect_mgr.h"

namespace ns_ad {

ad_cooltime_mgr& ad_cooltime_mgr::instance() {
  static ad_cooltime_mgr mgr;
  return mgr;
}

ad_cooltime_mgr::ad_cooltime_mgr()
    : item_watch_(std::make_unique<ns_cooltime::cooltime_item>(ns_timer::timer_enum::AD_WATCH_COOLTIME)),
      item_reset_(std::make_unique<ns_cooltime::cooltime_item>(ns_timer::timer_enum::AD_RESET_COOLTIME)) {
  subs_[0] = item_watch_->event_update.connect([this] { event_refresh_watch.dispatch(remain_sec_watch()); });
  subs_[1] = item_reset_->event_update.connect([this] { event_refresh_reset.dispatch(remain_sec_reset()); });
  subs_[2] = item_watch_->event_complete.connect([this] { onComplete(); });
  subs_[3] = item_reset_->event_complete.connect([this] { onComplete(); });
}

void ad_cooltime_mgr::check_start_timer() {
  if (item_watch_) item_watch_->check_start_timer();
  if (item_reset_) item_reset_->check_start_timer();
}

void ad_cooltime_mgr::stop_timer() {
  if (item_watch_) item_watch_->stop_timer();
  if (item_reset_) item_reset_->stop_timer();
}

// The subscriptions go first, so no handler runs while the countdowns are torn down. The items are
// created only in the constructor: afterwards the getters give -1 and the setters do nothing.
void ad_cooltime_mgr::dispose() {
  for (subscription& sub : subs_) sub.reset();
  if (item_watch_) item_watch_->dispose();
  if (item_reset_) item_reset_->dispose();
  item_watch_.reset();
  item_reset_.reset();
}

void ad_cooltime_mgr::onComplete() { ad_connect_mgr::instance().refresh(); }

}  // namespace ns_ad
