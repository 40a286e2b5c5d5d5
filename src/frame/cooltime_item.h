#pragma once
// One countdown of whole seconds bound to one timer type: it runs down once a
// second of unscaled time (paused time not counting) and tells its owner each
// change (`event_update`) and the end (`event_complete`).
//
// Idle after construction (remaining 1, no timer) and after a stop (-1);
// running while a timer of its type exists. Every start is unique per type, so
// a type serves one countdown. `dispose` only cuts the events; a timer still
// running then ends silently, and so does one outliving the item.
#include <cstdint>
#include <memory>

#include "frame/disposable_interface.h"
#include "frame/encrypt_obj.h"
#include "frame/multicast_event.h"
#include "frame/timer_data.h"
#include "frame/timer_enum.h"

namespace ns_cooltime {

class cooltime_item : public disposable_interface {
 public:
  // Raised every time the remaining seconds are set.
  multicast_event<void()> event_update;
  // Raised when the countdown has run out.
  multicast_event<void()> event_complete;

  // `NONE` makes an item that never starts.
  explicit cooltime_item(ns_timer::timer_enum::type in_timer_type);
  ~cooltime_item() override = default;
  cooltime_item(const cooltime_item&) = delete;
  cooltime_item& operator=(const cooltime_item&) = delete;

  // Raise the event; 1, or 0 when nobody listens.
  int dispatch_update();
  int dispatch_complete();

  // Sets the remaining seconds to `in_cooltime` and starts (`check_start_timer`).
  // 0, changing nothing, for a value below 1.
  int start_timer(int32_t in_cooltime);
  // Starts the unscaled seconds timer for the remaining seconds, replacing any
  // timer of the type: the timer service's answer. 0 for `NONE` or without a
  // timer service; with no seconds left it stops the countdown and answers 0.
  int check_start_timer();
  // Sets the remaining seconds to -1 (raising `event_update`) and removes every
  // timer of the type: 1 when one was running, else 0.
  int stop_timer();

  // The remaining whole seconds, -1 when stopped; 0 when the holder was tampered with.
  int32_t cooltime_remain_sec() const { return cooltime_remain_sec_e_.get_value(); }
  // Stores the value (a tampered holder refuses it), then raises `event_update`.
  void set_cooltime_remain_sec(int32_t in_value);

  ns_timer::timer_enum::type timer_type() const { return timer_type_; }

  // The timer's callbacks: one second less; the end.
  void onTimerUpdate(const ns_timer::timer_obj_list& in_obj_list);
  void onTimerComplete(const ns_timer::timer_obj_list& in_obj_list);

  // Drops every subscriber of both events; a running timer keeps running.
  void dispose() override;

 private:
  ns_timer::timer_enum::type timer_type_;
  encrypt_obj_int cooltime_remain_sec_e_{1, encrypt_obj_enum::BASE64};
  // Seen by the timer's callbacks, which may outlive the item.
  std::shared_ptr<cooltime_item*> self_ = std::make_shared<cooltime_item*>(this);
};

}  // namespace ns_cooltime
