#pragma once
// The game transport of a request test: one game address, "/game1" on the
// test's devserver, a silent log, polled by the test's app.
#include <memory>
#include <string_view>

#include "devserver/devserver.h"
#include "engine/app.h"
#include "network/http_connect.h"
#include "network/ip_info_mgr.h"

namespace test_support {

inline std::unique_ptr<lib_network::http_connect> open_game_transport(lib_network::ip_info_mgr& in_ips,
                                                                      const devserver::server& in_server,
                                                                      engine::app& in_app) {
  in_ips.reset();
  in_ips.add_main_ip(in_server.base_url() + "/game1");
  in_ips.refresh();
  auto net = std::make_unique<lib_network::http_connect>(in_ips);
  net->set_log_sink([](std::string_view) {});
  net->attach(in_app);
  return net;
}

}  // namespace test_support
