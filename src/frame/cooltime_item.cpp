/*
 * Runs a countdown by pairing a stored number of seconds with a timer of the item's type.
 * start_timer stores the seconds and check_start_timer hands them to the timer service. Each timer
 * update then takes one off, and completion stops the countdown before announcing it. Changes go
 * through set_cooltime_remain_sec, so event_update follows each of them.
 */
#include "frame/cooltime_item.h"

#include "frame/timer.h"

namespace ns_cooltime {

namespace {

// A timer callback that reaches the item only while it exists.
template <void (cooltime_item::*Method)(const ns_timer::timer_obj_list&)>
ns_timer::timer_callback bind_to(const std::shared_ptr<cooltime_item*>& in_self) {
  // The weak pointer watches self_, which goes with the item; a strong copy would outlive it and
  // hold a dangling pointer.
  std::weak_ptr<cooltime_item*> weak = in_self;
  return [weak](const ns_timer::timer_obj_list& in_obj_list) {
    if (const auto self = weak.lock()) ((*self)->*Method)(in_obj_list);
  };
}

}  // namespace

cooltime_item::cooltime_item(ns_timer::timer_enum::type in_timer_type)
    : timer_type_(in_timer_type) {}

int cooltime_item::dispatch_update() { return event_update.dispatch() ? 1 : 0; }

int cooltime_item::dispatch_complete() { return event_complete.dispatch() ? 1 : 0; }

int cooltime_item::start_timer(int32_t in_cooltime) {
  if (in_cooltime < 1) return 0;
  set_cooltime_remain_sec(in_cooltime);
  return check_start_timer();
}

int cooltime_item::check_start_timer() {
  if (timer_type_ == ns_timer::timer_enum::NONE) return 0;
  const int32_t remain = cooltime_remain_sec();
  if (remain <= 0) {
    stop_timer();
    return 0;
  }
  ns_timer::timer* service = ns_timer::timer::instance();
  if (service == nullptr) return 0;
  return service->start_using_sec(timer_type_, static_cast<float>(remain), true,
                                  bind_to<&cooltime_item::onTimerComplete>(self_),
                                  bind_to<&cooltime_item::onTimerUpdate>(self_), nullptr, true);
}

int cooltime_item::stop_timer() {
  // Comes before the service is asked, so event_update is raised even when no timer was running.
  set_cooltime_remain_sec(-1);
  ns_timer::timer* service = ns_timer::timer::instance();
  return service == nullptr ? 0 : service->remove_items(timer_type_);
}

void cooltime_item::set_cooltime_remain_sec(int32_t in_value) {
  cooltime_remain_sec_e_.set_value(in_value, true);
  dispatch_update();
}

void cooltime_item::onTimerUpdate(const ns_timer::timer_obj_list&) {
  // A count reaching 0 here stops nothing; the end comes from onTimerComplete.
  set_cooltime_remain_sec(cooltime_remain_sec() - 1);
}

void cooltime_item::onTimerComplete(const ns_timer::timer_obj_list&) {
  // An owner may drop the item from its update handler.
  const std::weak_ptr<cooltime_item*> alive = self_;
  stop_timer();
  // Raised after the stop, so a countdown started by the handler is not removed by it.
  if (!alive.expired()) dispatch_complete();
}

void cooltime_item::dispose() {
  event_update.clear();
  event_complete.clear();
}

}  // namespace ns_cooltime
