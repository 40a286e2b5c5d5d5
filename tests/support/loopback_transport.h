#pragma once
// The game transport of a request test: one game address, "/game1" on the
// test's devserver, a silent log, polled by the test's app.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Steps the app until the transport's queue is empty (or 400 frames passed).
inline void drain_transport(lib_network::http_connect& io_net, engine::app& io_app, float in_step) {
  for (int i = 0; i < 400 && io_net.item_count() > 0; ++i) {
    io_net.client().wait(20);
    io_app.step(in_step);
  }
}

// The (name, value) fields of every request of that name the server received, in order.
using sent_form = std::vector<std::pair<std::string, std::string>>;
inline std::vector<sent_form> sent_forms(const devserver::server& in_server, const std::string& in_name) {
  std::vector<sent_form> out;
  for (const auto& request : in_server.requests_named(in_name)) {
    sent_form form;
    for (const auto& field : request.fields) form.emplace_back(field.name, field.value);
    out.push_back(std::move(form));
  }
  return out;
}

}  // namespace test_support
