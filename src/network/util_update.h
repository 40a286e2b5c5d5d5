#pragma once
// ns_network::util_update: the client-version check of the start-up. The
// account server answers with its current client version (field 1; this
// answer carries no result code), compared with the client's own.
#include <string_view>

#include "network/packet_types.h"

namespace ns_network {

class session;

class util_update {
 public:
  static constexpr std::string_view TAG = "ns_network.util_update";

  explicit util_update(session& in_owner) : owner_(in_owner) {}

  // Posts "version_play_store_req" to the account server, no fields, queued,
  // unique. The transport's result; 0 without one.
  int version_get();
  // Current or newer: event_version_get_succ. Only the patch older: the
  // minor-update flag, then the event. Major or minor older: the community
  // widget, the session's error state and UPDATE_MAJOR; no event. Missing,
  // short or invalid answer: the server-error path.
  void onVersionGet(const lib_network::packet* in_fields);
  int dispatch_succ();

 private:
  void fail(const char* in_reason);

  session& owner_;
};

}  // namespace ns_network
