#pragma once
// ns_network::util_login: the login request of the start-up and its answer,
// which gives the session the database index, the login count and the
// access token, the player's nickname, and the client version the server
// has recorded for this player.
#include <string>
#include <string_view>

#include "network/packet_types.h"

namespace ns_network {

class session;

class util_login {
 public:
  static constexpr std::string_view TAG = "ns_network.util_login";
  // The login answer's field count.
  static constexpr size_t ANSWER_FIELD_COUNT = 7;

  enum version_state : int {
    NONE = 0,  // a version text is empty or malformed
    UP = 1,    // the client is newer than the recorded version
    DOWN = 2,  // the client is older
    SAME = 3,
  };

  explicit util_login(session& in_owner) : owner_(in_owner) {}

  // "login2_req" with "uid" only; queued, unique. The transport's result.
  int login();
  // Fewer than 7 fields: the server-error path. Result 0:
  // event_account_make. Result -1 or a negative database index: the
  // disconnect popup. Any other result is a login.
  void onLoginAns(const lib_network::packet* in_fields);

  // The client's version against `in_recent_version`.
  version_state check_version_state(std::string_view in_recent_version) const;
  // Compares two "major.minor.patch" texts (parts read as integers, -1 when not one).
  static version_state compare_versions(std::string_view in_client, std::string_view in_recent);
  // "version_set_req" with "uid" and "version"; queued, unique, no answer handler.
  int version_set(const std::string& in_version);

 private:
  // Applies a successful answer; false when it stopped at the update popup.
  bool apply_login(const lib_network::packet& in_fields);

  session& owner_;
};

}  // namespace ns_network
