#pragma once
// Base of the countdown managers that own exactly one countdown: it makes the
// item for its timer type and answers the item's two events through
// `onUpdate` and `onComplete`. Built with `NONE` it has no item: every
// operation answers 0 (or -1) and nothing is raised.
#include <cstdint>
#include <memory>

#include "frame/cooltime_item.h"
#include "frame/disposable_interface.h"
#include "frame/timer_enum.h"

namespace ns_cooltime {

class cooltime_abstract : public disposable_interface {
 public:
  ~cooltime_abstract() override = default;
  cooltime_abstract(const cooltime_abstract&) = delete;
  cooltime_abstract& operator=(const cooltime_abstract&) = delete;

  // Forward to the item; 0 without one.
  int start_timer(int32_t in_cooltime);
  int check_start_timer();
  int stop_timer();

  // The item's remaining seconds; -1 without an item.
  int32_t cooltime_remain_sec() const;
  // Forwards to the item; nothing without one.
  void set_cooltime_remain_sec(int32_t in_value);

  // Disposes the item (its events lose every subscriber) and drops it.
  void dispose() override;

  // The item, null when built with `NONE` or after `dispose`.
  cooltime_item* item() const { return item_.get(); }
  // Its handlers are never called once the object is gone.
  const life_token& life() const { return life_; }

 protected:
  explicit cooltime_abstract(ns_timer::timer_enum::type in_timer_type);

  // Makes the item for the type and subscribes `onComplete` and `onUpdate`;
  // nothing for `NONE`.
  void init_item(ns_timer::timer_enum::type in_timer_type);

  // The countdown has run out.
  virtual void onComplete() = 0;
  // The remaining seconds were set.
  virtual void onUpdate() = 0;

 private:
  life_token life_;
  std::unique_ptr<cooltime_item> item_;
  // Undone before the item goes.
  subscription complete_sub_;
  subscription update_sub_;
};

}  // namespace ns_cooltime
