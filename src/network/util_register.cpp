/*
 * Sends the registration request and carries its answer into the session. The handler bound to the
 * request checks the field count, the result code and the database index in that order, and leaves
 * at the first that fails. Only after all three pass are the session's values stored and the login
 * reported or the platform link started.
 */
#include "network/util_register.h"

#include <string>

#include "frame/conf.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/util_mgr.h"
#include "network/answer_rows.h"
#include "network/http_connect.h"
#include "network/packet_enum.h"
#include "network/platform_enum.h"
#include "network/session.h"
#include "network/util_network.h"

namespace ns_network {

namespace {
// Fields 1 to 4 are read below, so with field 0 the answer needs five entries.
constexpr size_t MIN_FIELD_COUNT = 5;
}  // namespace

int util_register::register_user() {
  lib_network::http_connect* transport = owner_.transport();
  if (!transport) return 0;
  lib_network::form_data form;
  const util_network& net = util_network::instance();
  net.add_item(form, "uid", game_info_mgr::instance().uid());
  net.add_item(form, "version", conf::CLIENT_VERSION());
  net.add_item(form, "server_type", std::to_string(static_cast<int>(game_mgr::instance().server_type())));
  return transport->send(packet_enum::REGISTER_REQ, form,
                         answer_rows::bind_answer(*this, &util_register::onRegisterAns), false, false);
}

void util_register::onRegisterAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < MIN_FIELD_COUNT) {
    owner_.server_error("onRegisterAns obj_list");
    return;
  }
  const util_mgr& util = util_mgr::instance();
  if (util.convert_to_int(*in_fields, 1) != 1) {
    owner_.disconnect("onRegisterAns");
    return;
  }
  // The default -1 sends a missing index into the negative case below.
  const int db_index = util.convert_to_int(*in_fields, 2, -1);
  if (db_index < 0) {
    owner_.disconnect("onResisterAns. db idx");
    return;
  }
  // Stored before either way out, so that the login event and the platform link both find the
  // session filled in.
  owner_.set_db_index(db_index);
  owner_.set_login_count(util.convert_to_int(*in_fields, 3, -1));
  owner_.set_access_token((*in_fields)[4]);

  const game_info_mgr& info = game_info_mgr::instance();
  if (info.is_guest()) {
    owner_.dispatch_login_succ();
    return;
  }
  owner_.platform_add(ns_platform::platform_enum::PLAY_STORE, info.platform_id());
}

}  // namespace ns_network
