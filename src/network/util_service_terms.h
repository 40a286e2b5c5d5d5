#pragma once
// ns_network::util_service_terms: the service-terms check of the start-up.
// A player without a uid gets the terms popup at once (nothing is sent);
// others ask the server for the current and the accepted terms versions.
#include <string_view>

#include "network/packet_types.h"

namespace ns_network {

class session;

class util_service_terms {
 public:
  static constexpr std::string_view TAG = "ns_network.util_service_terms";

  explicit util_service_terms(session& in_owner) : owner_(in_owner) {}

  // No uid: shows SERVICE_TERMS and returns whether it was scheduled.
  // Otherwise "service_terms_get_req" with "uid", queued, not unique.
  int version_get();
  // Field 1 the current version, field 2 the accepted one. Two fields or
  // fewer: the server-error path "onServiceTermsGetAns. count". Accepted
  // older, or either not an integer: SERVICE_TERMS. Else
  // event_service_terms_succ.
  void onGetAns(const lib_network::packet* in_fields);
  // "service_terms_set_req" with "uid", queued, not unique, no answer
  // handler; 0 without a uid.
  int version_set();

 private:
  session& owner_;
};

}  // namespace ns_network
