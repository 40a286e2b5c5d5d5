/*
 * Connects the device's game account with a platform account. uid_get starts the sign-in: its
 * answer settles which uid the device uses, platform_common_id_get then fetches the linked id if
 * it is not known yet, and platform_login_succ ends the chain with an event. Linking an account
 * and moving the device to another one are separate requests with their own answers. The uid and
 * the platform ids live in the game info, so each step must store its value before starting the
 * next.
 */
#include "network/util_platform.h"

#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "network/answer_rows.h"
#include "network/http_connect.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/user_account_links.h"
#include "network/util_network.h"
#include "ui/notice_mgr.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"

namespace ns_network {

namespace {

using index = ns_popup::popup_enum::index;

game_info_mgr& info() { return game_info_mgr::instance(); }

// An id field of an answer: "-1" stands for none.
std::string id_field(const lib_network::packet& in_fields, size_t in_at) {
  // A missing field and "-1" both come back empty, so callers test for one thing only.
  if (in_at >= in_fields.size() || in_fields[in_at] == "-1") return {};
  return in_fields[in_at];
}

// Without a scene manager the answer is false, and the handlers take their path for a running
// game.
bool is_login_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->current_scene_index() == ns_scene::scene_enum::LOGIN;
}

void hide(index in_index) { ns_popup::popup_mgr::instance().hide(in_index, true); }

int result_of(const lib_network::packet& in_fields) { return util_mgr::instance().convert_to_int(in_fields, 1); }

}  // namespace

int util_platform::send(std::string_view in_name, const lib_network::form_data& in_form,
                        void (util_platform::*in_handler)(const lib_network::packet*)) {
  lib_network::http_connect* transport = owner_.transport();
  // No transport means nothing is sent and 0 is returned, as for refused arguments.
  if (!transport) return 0;
  return transport->send(in_name, in_form, ns_network::answer_rows::bind_answer(*this, in_handler), false, false);
}

// --- uid of the platform account ------------------------------------------------

int util_platform::uid_get(const std::string& in_platform_id, const std::string&) {
  if (in_platform_id.empty()) return 0;
  game_event_mgr::instance().dispatch_debug("uid get send . platform id : " + in_platform_id);
  lib_network::form_data form;
  const util_network& net = util_network::instance();
  net.add_item(form, "type", STR_TYPE_PLAY_STORE);
  net.add_item(form, "platform_id", in_platform_id);
  return send(packet_enum::UID_GET_REQ, form, &util_platform::onUidGetAns);
}

void util_platform::onUidGetAns(const lib_network::packet* in_fields) {
  // This answer carries no result code: field 1 is the uid itself.
  const std::string server_uid = in_fields ? id_field(*in_fields, 1) : std::string();
  // The two uids give the cases below: both empty, only the server's, only the device's, both
  // equal, or both set and different.
  const std::string device_uid = info().uid();
  if (device_uid.empty()) {
    // No account anywhere yet: start-up goes on to create one, and the
    // registration links it to the platform id.
    if (server_uid.empty()) {
      // Goes straight to the end of the chain, because platform_common_id_get would disconnect on
      // the empty uid.
      platform_login_succ();
      return;
    }
    // Must come before the next call, which reads the uid from the game info to build its request.
    info().set_uid(server_uid);
    platform_common_id_get();
    return;
  }
  if (server_uid.empty()) {
    // The guest's data is linked to the platform account after login.
    owner_.set_is_new_user_from_guest(true);
    // The guest flag is set before this call because, with a linked id already known, the login
    // event goes out within it.
    platform_common_id_get();
    return;
  }
  if (server_uid == device_uid) {
    platform_common_id_get();
    return;
  }
  // The platform account belongs to another game account: the player
  // chooses through the account lookup. Without it the device must not
  // silently keep or drop either account.
  if (!nickname_get_ || nickname_get_(server_uid) != 1) owner_.disconnect("onUidGetAns. uid");
}

// --- linking ------------------------------------------------------------------------

int util_platform::platform_add(int in_type, const std::string& in_platform_id) {
  const std::string uid = info().uid();
  // Type 0 is valid; only negative types are refused. Without a uid there is no account to link.
  if (in_platform_id.empty() || in_type < 0 || uid.empty()) return 0;
  lib_network::form_data form;
  const util_network& net = util_network::instance();
  net.add_item(form, "type", std::to_string(in_type));
  net.add_item(form, "platform_id", in_platform_id);
  net.add_item(form, "uid", uid);
  return send(packet_enum::PLATFORM_ADD_REQ, form, &util_platform::onPlatformAddAns);
}

void util_platform::onPlatformAddAns(const lib_network::packet* in_fields) {
  if (!in_fields || result_of(*in_fields) != 1) {
    owner_.disconnect("onPlatformAddAns");
    return;
  }
  // On the login scene the event is all that follows: field 2 is not read, so an answer without it
  // still goes on.
  if (is_login_scene()) {
    owner_.dispatch_login_succ();
    return;
  }
  // Outside the login scene the linked id is required, and nothing is stored or closed until it is
  // known to be present.
  const std::string linked = (*in_fields).size() > 2 ? (*in_fields)[2] : std::string();
  if (linked.empty()) {
    owner_.disconnect("onPlatformAddAns. id");
    return;
  }
  info().set_platform_id_common(linked);
  // A pure PC build signs in with that e-mail account itself.
  if (user_account_links::instance().get_is_pure_pc()) info().set_platform_id(linked);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("CONNECTED"));
  for (index shown : {index::USER_ACCOUNT_REGISTER, index::CONNECT, index::OPTION}) hide(shown);
}

// --- moving the device to another account -------------------------------------------

int util_platform::platform_update(const std::string& in_new_platform_id) {
  if (in_new_platform_id.empty()) return 0;
  const std::string saved = info().platform_id();
  lib_network::form_data form;
  const util_network& net = util_network::instance();
  net.add_item(form, "type", STR_TYPE_PLAY_STORE);
  // add_item skips empty values, so a device without a saved id sends "none" to keep the
  // "platform_id" field in the form.
  net.add_item(form, "platform_id", saved.empty() ? std::string("none") : saved);
  net.add_item(form, "new_platform_id", in_new_platform_id);
  return send(packet_enum::PLATFORM_UPDATE_REQ, form, &util_platform::onPlatformUpdateAns);
}

void util_platform::onPlatformUpdateAns(const lib_network::packet* in_fields) {
  // Four fields are needed because fields 2 and 3 are indexed directly below.
  if (!in_fields || in_fields->size() < 4) return;
  const int result = result_of(*in_fields);
  if (result != 1) {
    owner_.disconnect("onPlatformUpdateAns. " + std::to_string(result));
    return;
  }
  // Both ids are checked before anything is stored, so an answer with only one of them leaves the
  // current uid in place.
  if ((*in_fields)[2].empty()) {
    owner_.disconnect("onPlatformUpdateAns. uid");
    return;
  }
  if ((*in_fields)[3].empty()) {
    owner_.disconnect("onPlatformUpdateAns. platform_id");
    return;
  }
  // Stored before the paths split, so both the relogin and the event's listeners find the new uid.
  info().set_uid((*in_fields)[2]);
  // A running game still holds the former account's data, so it logs in again and the event below
  // is not sent.
  if (!is_login_scene()) {
    game_mgr::instance().relogin();
    return;
  }
  hide(index::NICKNAME_MAKE);
  hide(index::CONNECT);
  owner_.dispatch_platform_update_succ();
}

// --- the linked e-mail id -------------------------------------------------------------

int util_platform::platform_common_id_get() {
  // With a linked id already stored no request is needed; the login event goes out at once and the
  // result is 1.
  if (!info().platform_id_common().empty()) return platform_login_succ();
  const std::string uid = info().uid();
  // The uid is the request's only field, and without it the form would be empty.
  if (uid.empty()) {
    owner_.disconnect("platform_common_id_get. uid empty");
    return 0;
  }
  lib_network::form_data form;
  util_network::instance().add_item(form, "uid", uid);
  return send(packet_enum::PLATFORM_COMMON_ID_GET_REQ, form, &util_platform::onPlatformCommonIdGetAns);
}

void util_platform::onPlatformCommonIdGetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  // A "-1" is stored as empty text and the login still goes on. Since the test in
  // platform_common_id_get looks for empty text, the next sign-in asks again.
  info().set_platform_id_common(id_field(*in_fields, 1));
  platform_login_succ();
}

// --- the rest ---------------------------------------------------------------------------

int util_platform::advertising_id_set(const std::string& in_advertising_id) {
  const std::string uid = info().uid();
  if (in_advertising_id.empty() || uid.empty()) return 0;
  lib_network::form_data form;
  const util_network& net = util_network::instance();
  net.add_item(form, "uid", uid);
  net.add_item(form, "idfa", in_advertising_id);
  // There is no answer handler, so nothing in this class depends on how the request ends.
  return send(packet_enum::USER_IDFA_SET_REQ, form, nullptr);
}

int util_platform::platform_login_succ() {
  // Up to here platform_id() still holds the former id, which platform_update sends as the old
  // one. It is replaced before the event, so listeners see the new id.
  info().set_platform_id(info().platform_id_new());
  owner_.dispatch_platform_login_succ();
  // The constant 1 lets platform_common_id_get report success when it finishes without a request.
  return 1;
}

}  // namespace ns_network
