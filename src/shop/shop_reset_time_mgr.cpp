/*
 * Keeps one countdown per reset period and turns its events into shop actions. The constructor
 * builds the countdowns and subscribes to them; each update is passed on through that period's
 * refresh event, while a completion stops the countdown and requests purchase info. The public
 * calls reach a countdown through item(), so after dispose() they fall back to 0, -1 or no action.
 */
#include "shop/shop_reset_time_mgr.h"

#include "shop/shop_connect_mgr.h"

namespace ns_shop {
namespace {

// Indexed by period, so the order must match the enum: DAILY, WEEKLY, MONTHLY.
constexpr std::array<ns_timer::timer_enum::type, shop_reset_time_mgr::END> TIMERS = {
    ns_timer::timer_enum::PACKAGE_DAILY_RESET_COOLTIME, ns_timer::timer_enum::PACKAGE_WEEKLY_RESET_COOLTIME,
    ns_timer::timer_enum::PACKAGE_MONTHLY_RESET_COOLTIME};

}  // namespace

shop_reset_time_mgr& shop_reset_time_mgr::instance() {
  static shop_reset_time_mgr mgr;
  return mgr;
}

shop_reset_time_mgr::shop_reset_time_mgr() {
  for (int k = 0; k < END; ++k) {
    const auto at = static_cast<period>(k);
    items_[k] = std::make_unique<ns_cooltime::cooltime_item>(TIMERS[k]);
    // Each period owns two neighbouring slots, update then complete: WEEKLY (1) uses 2 and 3. The
    // period is captured by value because the local ends with each pass.
    subs_[2 * k] = items_[k]->event_update.connect([this, at] { onUpdate(at); });
    subs_[2 * k + 1] = items_[k]->event_complete.connect([this, at] { onComplete(at); });
  }
}

ns_cooltime::cooltime_item* shop_reset_time_mgr::item(period in_period) const {
  // END itself is rejected, as it is a count and not a slot.
  return in_period >= DAILY && in_period < END ? items_[in_period].get() : nullptr;
}

multicast_event<void(int32_t)>& shop_reset_time_mgr::event_of(period in_period) {
  if (in_period == WEEKLY) return event_refresh_weekly;
  if (in_period == MONTHLY) return event_refresh_monthly;
  return event_refresh_daily;
}

void shop_reset_time_mgr::check_start_timer() {
  for (int k = 0; k < END; ++k) check_start_timer(static_cast<period>(k));
}

void shop_reset_time_mgr::stop_timer() {
  for (int k = 0; k < END; ++k) stop_timer(static_cast<period>(k));
}

int shop_reset_time_mgr::check_start_timer(period in_period) {
  ns_cooltime::cooltime_item* countdown = item(in_period);
  return countdown ? countdown->check_start_timer() : 0;
}

int shop_reset_time_mgr::stop_timer(period in_period) {
  ns_cooltime::cooltime_item* countdown = item(in_period);
  return countdown ? countdown->stop_timer() : 0;
}

int32_t shop_reset_time_mgr::remain_sec(period in_period) const {
  const ns_cooltime::cooltime_item* countdown = item(in_period);
  return countdown ? countdown->cooltime_remain_sec() : -1;
}

void shop_reset_time_mgr::set_remain_sec(period in_period, int32_t in_sec) {
  if (ns_cooltime::cooltime_item* countdown = item(in_period)) countdown->set_cooltime_remain_sec(in_sec);
}

void shop_reset_time_mgr::dispose() {
  // Subscriptions go first, so nothing raised while a countdown is disposed can call back into
  // this object.
  for (subscription& sub : subs_) sub.reset();
  for (auto& countdown : items_) {
    if (countdown) countdown->dispose();
    countdown.reset();
  }
}

void shop_reset_time_mgr::onUpdate(period in_period) { event_of(in_period).dispatch(remain_sec(in_period)); }

void shop_reset_time_mgr::onComplete(period in_period) {
  stop_timer(in_period);
  shop_connect_mgr::instance().purchase_info_get();
}

}  // namespace ns_shop
