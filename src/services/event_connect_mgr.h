#pragma once
// ns_event::event_connect_mgr: the two login-event requests (uid, db_idx);
// a granted reward is refetched and shown in EVENT_TAKE (92).
#include "network/packet_types.h"

namespace ns_event {

class event_connect_mgr {
 public:
  static event_connect_mgr& instance();
  bool event_191024();
  bool event_200317();
  // Both answers: at least 5 fields, result above 0, then type, index, value.
  void onEventAns(const lib_network::packet* in_fields);

 private:
  event_connect_mgr() = default;
};

}  // namespace ns_event
