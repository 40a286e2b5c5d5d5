#pragma once
// ns_network::util_platform: the requests that tie a platform account to a
// game account. "uid_get_req" asks which uid the server keeps for the
// signed-in platform id, and its answer settles the device's uid; the others
// link a platform id or an e-mail account to the current uid, move the
// device to another account, read the linked e-mail id and report the
// advertising id. All queued, none unique; values are decimal text.
//
// The identity it reads and writes is the settings state (uid, platform
// ids); only uid and platform id are saved in the settings file.
#include <functional>
#include <string>
#include <string_view>

#include "network/packet_types.h"

namespace ns_network {

class session;

class util_platform {
 public:
  static constexpr std::string_view TAG = "ns_network.util_platform";
  // The "type" of "uid_get_req" and "platform_update_req", whatever the variant.
  static constexpr std::string_view STR_TYPE_PLAY_STORE = "1";

  // What to do when the server keeps another uid for the platform account
  // than the device has: the e-mail accounts' nickname lookup, which lets
  // the player switch accounts. 1 when it was sent.
  using nickname_get_fn = std::function<int(const std::string& in_uid)>;

  explicit util_platform(session& in_owner) : owner_(in_owner) {}

  void set_nickname_get(nickname_get_fn in_fn) { nickname_get_ = std::move(in_fn); }

  // "uid_get_req": "type" "1", "platform_id". 0 for an empty platform id.
  // The advertising id is not sent.
  int uid_get(const std::string& in_platform_id, const std::string& in_advertising_id);
  // Field 1 the server's uid ("-1", empty or missing: none); settles the
  // device's uid by the table of the sign-in (see the source).
  void onUidGetAns(const lib_network::packet* in_fields);

  // "platform_add_req": "type", "platform_id", "uid". 0 for an empty id, a
  // type below 0 or no uid.
  int platform_add(int in_type, const std::string& in_platform_id);
  void onPlatformAddAns(const lib_network::packet* in_fields);

  // "platform_update_req": "type" "1", "platform_id" (saved id or "none"),
  // "new_platform_id". 0 for an empty new id.
  int platform_update(const std::string& in_new_platform_id);
  void onPlatformUpdateAns(const lib_network::packet* in_fields);

  // A known linked e-mail id: sign-in success at once (1). No uid: the
  // disconnect popup (0). Else "platform_common_id_get_req" with "uid".
  int platform_common_id_get();
  void onPlatformCommonIdGetAns(const lib_network::packet* in_fields);

  // "user_idfa_set_req": "uid", "idfa", no answer handler. 0 for an empty
  // id or no uid.
  int advertising_id_set(const std::string& in_advertising_id);

  // The new platform id becomes the saved one; event_platform_login_succ.
  int platform_login_succ();

 private:
  int send(std::string_view in_name, const lib_network::form_data& in_form,
           void (util_platform::*in_handler)(const lib_network::packet*));

  session& owner_;
  nickname_get_fn nickname_get_;
};

}  // namespace ns_network
