#include "network/util_login.h"

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "engine/diagnostics.h"
#include "frame/conf.h"
#include "frame/game_info_mgr.h"
#include "frame/util_mgr.h"
#include "network/answer_rows.h"
#include "network/http_connect.h"
#include "network/nickname_length.h"
#include "network/packet_enum.h"
#include "network/platform_enum.h"
#include "network/session.h"
#include "network/session_links.h"
#include "network/util_network.h"
#include "ui/popup_enum.h"

namespace ns_network {

namespace {

// Result codes of the login answer.
constexpr int RESULT_NO_ACCOUNT = 0;
constexpr int RESULT_DB_ERROR = -1;

// The three parts of a version text; false unless there are exactly three.
bool split_version(std::string_view in_text, int (&out)[3]) {
  const util_mgr& util = util_mgr::instance();
  size_t start = 0;
  for (int part = 0; part < 3; ++part) {
    const size_t dot = in_text.find('.', start);
    const bool last = part == 2;
    if (last != (dot == std::string_view::npos)) return false;
    const std::string_view piece = in_text.substr(start, last ? std::string_view::npos : dot - start);
    out[part] = util.convert_to_int(piece, -1);
    start = dot + 1;
  }
  return true;
}

// Uids are made of decimal digits only: another character is damage (a
// flipped bit), never a uid of somebody's.
bool is_uid_form(std::string_view in_uid) {
  return !in_uid.empty() && std::all_of(in_uid.begin(), in_uid.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int util_login::login() {
  lib_network::http_connect* transport = owner_.transport();
  if (!transport) return 0;
  const std::string uid = game_info_mgr::instance().uid();
  // A damaged uid is not sent: it can only sign in as nobody, or as
  // somebody else. The settings file keeps it beside the new account's.
  if (!is_uid_form(uid)) {
    engine::report(TAG, "the stored uid is damaged (not decimal digits): it is not sent; a new account is made, "
                        "and the settings file holding it is kept beside the new one");
    owner_.dispatch_account_make();
    return 1;
  }
  lib_network::form_data form;
  util_network::instance().add_item(form, "uid", uid);
  return transport->send(packet_enum::LOGIN_REQ, form, answer_rows::bind_answer(*this, &util_login::onLoginAns), false,
                         true);
}

void util_login::onLoginAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < ANSWER_FIELD_COUNT) {
    owner_.server_error("onLoginAns obj_list");
    return;
  }
  // Every result but these two is a login (the server may use codes above 1).
  switch (util_mgr::instance().convert_to_int(*in_fields, 1)) {
    case RESULT_NO_ACCOUNT:
      engine::report(TAG, "the server does not know the stored uid: a new account is made, and the settings file "
                          "holding the old uid is kept beside the new one");
      owner_.dispatch_account_make();
      return;
    case RESULT_DB_ERROR: owner_.disconnect("onLoginAns. db error"); return;
    default: break;
  }
  if (!apply_login(*in_fields)) return;

  // A guest who has just signed in with a platform account the server did
  // not know: link it first; its answer raises the login success.
  if (owner_.is_new_user_from_guest()) {
    owner_.set_is_new_user_from_guest(false);
    if (owner_.platform_add(ns_platform::platform_enum::PLAY_STORE, game_info_mgr::instance().platform_id()) == 1)
      return;
  }
  owner_.dispatch_login_succ();
}

bool util_login::apply_login(const lib_network::packet& in_fields) {
  const util_mgr& util = util_mgr::instance();
  const int db_index = util.convert_to_int(in_fields, 2, -1);
  if (db_index < 0) {
    owner_.disconnect("onLoginAns. db idx");
    return false;
  }
  // "-1" or nothing: no nickname yet. Any other text must be one the player
  // could have chosen: it goes into the settings file, whose reader refuses
  // an oversized file, and with it the uid.
  const std::string nickname = in_fields[3] == "-1" ? std::string() : in_fields[3];
  if (!nickname.empty() && !nickname_length::is_allowed(nickname)) {
    owner_.disconnect("onLoginAns. nickname " + nickname_length::why_refused(nickname));
    return false;
  }
  owner_.set_db_index(db_index);
  game_info_mgr::instance().set_nickname(nickname);
  owner_.set_login_count(util.convert_to_int(in_fields, 4, -1));

  const std::string& recorded_version = in_fields[5];
  switch (check_version_state(recorded_version)) {
    case UP: version_set(conf::CLIENT_VERSION()); break;
    case DOWN: {
      if (const auto& plug = session_links::instance().show_plug) plug();
      owner_.set_error();
      auto params = std::make_shared<std::vector<std::any>>();
      params->push_back(recorded_version);
      session::show_popup(ns_popup::popup_enum::to_int(ns_popup::popup_enum::index::UPDATE), params);
      return false;
    }
    case SAME:
    case NONE: break;
  }
  owner_.set_access_token(in_fields[6]);
  return true;
}

util_login::version_state util_login::check_version_state(std::string_view in_recent_version) const {
  return compare_versions(conf::CLIENT_VERSION(), in_recent_version);
}

util_login::version_state util_login::compare_versions(std::string_view in_client, std::string_view in_recent) {
  int client[3] = {-1, -1, -1};
  int recent[3] = {-1, -1, -1};
  if (in_recent.empty() || !split_version(in_client, client) || !split_version(in_recent, recent)) return NONE;
  for (int part = 0; part < 3; ++part) {
    if (client[part] < recent[part]) return DOWN;
    if (client[part] > recent[part]) return UP;
  }
  return SAME;
}

int util_login::version_set(const std::string& in_version) {
  lib_network::http_connect* transport = owner_.transport();
  if (!transport) return 0;
  lib_network::form_data form;
  const util_network& net = util_network::instance();
  net.add_item(form, "uid", game_info_mgr::instance().uid());
  net.add_item(form, "version", in_version);
  return transport->send(packet_enum::VERSION_SET_REQ, form, nullptr, false, true);
}

}  // namespace ns_network
