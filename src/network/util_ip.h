#pragma once
// ns_network::util_ip: the server-list request of the start-up and its
// answer, which refills the game-server address lists of the transport's
// rotation. Owned by the session; no state of its own.
#include <string_view>

#include "network/packet_types.h"

namespace lib_network {
class ip_info_mgr;
}

namespace ns_network {

class session;

class util_ip {
 public:
  static constexpr std::string_view TAG = "ns_network.util_ip";

  explicit util_ip(session& in_owner) : owner_(in_owner) {}

  // Posts "ip_us_get_req" (US server type) or "ip_get_req" to the account
  // server, no fields, queued, unique. The transport's result; 0 without one.
  int ip_get();
  // The answer: field 1 must be 1, then the main, sub and payment address
  // lists (rows of 1). An enabled address raises event_ip_get_succ; every
  // failure shows the disconnect popup with its reason.
  void onServerIpGet(const lib_network::packet* in_fields);
  // The three readers; each returns 0 when the list is missing.
  int main_ip_retrieve(const lib_network::packet* in_fields, int& in_index);
  int sub_ip_retrieve(const lib_network::packet* in_fields, int& in_index);
  int pay_ip_retrieve(const lib_network::packet* in_fields, int& in_index);
  int dispatch_succ();

 private:
  lib_network::ip_info_mgr* ip_mgr() const;

  session& owner_;
};

}  // namespace ns_network
