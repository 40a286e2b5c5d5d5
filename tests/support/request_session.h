#pragma once
// The session singleton of a request test, talking to the test's own
// devserver on loopback: the game transport on it, database index 7 and the
// test player's uid. `close` fails the test for every request that broke the
// protocol (in protocol mode) and unhooks the session again.
#include <memory>
#include <string>
#include <vector>

#include "devserver/devserver.h"
#include "engine/app.h"
#include "network/http_connect.h"
#include "network/ip_info_mgr.h"
#include "network/session.h"
#include "network/session_links.h"
#include "support/loopback_devserver.h"
#include "support/loopback_transport.h"

namespace test_support {

struct request_session {
  static constexpr const char* UID = "1000000000000001";

  std::unique_ptr<devserver::server> server;
  lib_network::ip_info_mgr ips;
  std::unique_ptr<lib_network::http_connect> net;

  // False when the devserver could not start.
  bool open(engine::app& io_app, loopback_mode in_mode = PROTOCOL_MODE) {
    server = start_loopback_devserver(in_mode);
    if (!server) return false;
    check_protocol_ = in_mode.check_protocol;
    net = open_game_transport(ips, *server, io_app);
    session().reset();
    session().set_transport(net.get());
    session().set_db_index(7);
    ns_network::session_links::instance().uid = [] { return std::string(UID); };
    return true;
  }
  void close() {
    if (!server) return;
    if (check_protocol_) expect_no_violations(*server);
    ns_network::session_links::instance().uid = nullptr;
    session().set_transport(nullptr);
    session().reset();
    net.reset();
    server->stop();
  }
  void drain(engine::app& io_app, float in_step) const { drain_transport(*net, io_app, in_step); }
  std::vector<sent_form> sent(const std::string& in_name) const { return sent_forms(*server, in_name); }
  static ns_network::session& session() { return ns_network::session::instance(); }
  // The value sent under the key; "<none>" when the request had no such field.
  static std::string value(const sent_form& in_fields, const std::string& in_key) {
    for (const auto& [k, v] : in_fields)
      if (k == in_key) return v;
    return "<none>";
  }

 private:
  bool check_protocol_ = true;
};

}  // namespace test_support
