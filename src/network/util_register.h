#pragma once
// ns_network::util_register: registers a newly created account on the game
// database ("register4_req"); its answer gives the session the database
// index, the login count and the access token, then links the platform
// account when the player signed in with one.
#include <string_view>

#include "network/packet_types.h"

namespace ns_network {

class session;

class util_register {
 public:
  static constexpr std::string_view TAG = "ns_network.util_register";

  explicit util_register(session& in_owner) : owner_(in_owner) {}

  // "uid", "version" (the client's), "server_type" (0 KR, 1 US); queued,
  // not unique. (`register` itself is a reserved word.)
  int register_user();
  // 4 fields or fewer: the server-error path (the start-up would otherwise
  // wait with nothing on screen). Result not 1 or a negative database
  // index: the disconnect popup. Else index, count and token are stored;
  // a guest gets event_login_succ, a platform player's id is linked first.
  void onRegisterAns(const lib_network::packet* in_fields);

 private:
  session& owner_;
};

}  // namespace ns_network
