/*
 * Feeds two countdown items and passes their ticks on as the period and reset events, asking the
 * server for the state again when either completes. The constructor makes the items and wires
 * them, and nothing makes them again, so after dispose() the setters, start and stop have no
 * effect.
 */
#include "arena/dark_eye/dark_eye_cooltime_mgr.h"

#include "arena/dark_eye/dark_eye_connect_mgr.h"

namespace ns_dark_eye {

using ns_timer::timer_enum;

dark_eye_cooltime_mgr& dark_eye_cooltime_mgr::instance() {
  static dark_eye_cooltime_mgr mgr;
  return mgr;
}

dark_eye_cooltime_mgr::dark_eye_cooltime_mgr()
    : item_period_(std::make_unique<ns_cooltime::cooltime_item>(timer_enum::DARK_EYE_PERIOD_COOLTIME)),
      item_reset_(std::make_unique<ns_cooltime::cooltime_item>(timer_enum::DARK_EYE_RESET_COOLTIME)) {
  // The subscriptions are kept in members so that dispose() can drop them. Each item has its own
  // update handler, but both share one completion handler.
  subs_[0] = item_period_->event_update.connect(this, &dark_eye_cooltime_mgr::onUpdatePeriod);
  subs_[1] = item_reset_->event_update.connect(this, &dark_eye_cooltime_mgr::onUpdateReset);
  subs_[2] = item_period_->event_complete.connect(this, &dark_eye_cooltime_mgr::onComplete);
  subs_[3] = item_reset_->event_complete.connect(this, &dark_eye_cooltime_mgr::onComplete);
}

void dark_eye_cooltime_mgr::set_remain_sec_period(int32_t in_sec) {
  if (item_period_) item_period_->set_cooltime_remain_sec(in_sec);
}

void dark_eye_cooltime_mgr::set_remain_sec_reset(int32_t in_sec) {
  if (item_reset_) item_reset_->set_cooltime_remain_sec(in_sec);
}

bool dark_eye_cooltime_mgr::check_start_timer() {
  // Both calls pick the static overload, which returns false for a missing item; that result is
  // dropped, so one missing item does not keep the other from starting.
  check_start_timer(item_period_.get());
  check_start_timer(item_reset_.get());
  return true;
}

bool dark_eye_cooltime_mgr::check_start_timer(ns_cooltime::cooltime_item* in_item) {
  if (!in_item) return false;
  in_item->check_start_timer();
  return true;
}

bool dark_eye_cooltime_mgr::stop_timer() {
  stop_timer(item_period_.get());
  stop_timer(item_reset_.get());
  return true;
}

bool dark_eye_cooltime_mgr::stop_timer(ns_cooltime::cooltime_item* in_item) {
  if (!in_item) return false;
  in_item->stop_timer();
  return true;
}

void dark_eye_cooltime_mgr::onComplete() { dark_eye_connect_mgr::instance().info_get(); }

void dark_eye_cooltime_mgr::dispose() {
  // Handlers are disconnected before the items go, so disposing an item can't call back into this
  // manager. The null test below lets dispose() run twice.
  for (subscription& each : subs_) each = {};
  for (auto* item : {item_period_.get(), item_reset_.get()})
    if (item) item->dispose();
  item_period_.reset();
  item_reset_.reset();
}

}  // namespace ns_dark_eye
