#pragma once
// What both listener bases keep: whether the handlers are subscribed, the
// handles of handlers connected with `listen`, and the listener's life, which
// ends when the listener is destroyed so that no dispatch, not even one under
// way, calls it afterwards.
#include <utility>
#include <vector>

#include "frame/multicast_event.h"

namespace ns_custom::callback {

class listener_state {
 public:
  bool did_add_event() const { return did_add_event_; }
  const life_token& life() const { return life_; }

  // False when already subscribed; otherwise marks it subscribed.
  bool mark_added() {
    if (did_add_event_) return false;
    did_add_event_ = true;
    return true;
  }
  // False when not subscribed; otherwise marks it unsubscribed and undoes
  // every `listen`.
  bool mark_removed() {
    if (!did_add_event_) return false;
    did_add_event_ = false;
    subscriptions_.clear();
    return true;
  }
  void keep(subscription in_subscription) { subscriptions_.push_back(std::move(in_subscription)); }
  void end_life() { life_.end(); }

 private:
  bool did_add_event_ = false;
  std::vector<subscription> subscriptions_;
  life_token life_;
};

}  // namespace ns_custom::callback
