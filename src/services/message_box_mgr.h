#pragma once
// ns_message_box::message_box_mgr: the mail box's events and its takes of
// one letter or all of them.
#include <cstdint>

#include "frame/multicast_event.h"

namespace ns_message_box {

class message_box_mgr {
 public:
  static message_box_mgr& instance();

  multicast_event<void()> event_refresh;
  multicast_event<void()> event_text_refresh;
  multicast_event<void()> event_count_refresh;
  int dispatch_refresh() { return event_refresh.dispatch() ? 1 : 0; }
  int dispatch_text_refresh() { return event_text_refresh.dispatch() ? 1 : 0; }
  int dispatch_count_refresh() { return event_count_refresh.dispatch() ? 1 : 0; }

  // One letter's take; 0 when it is not held or the send was refused.
  int take(int32_t in_no);
  // Every held letter in one take; 0 when none is held.
  int take_all();

 private:
  message_box_mgr() = default;
};

}  // namespace ns_message_box
