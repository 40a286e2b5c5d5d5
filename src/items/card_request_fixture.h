#pragma once
// Tests only: the card fixture with the devserver on loopback in protocol
// mode, the session on it, and readers of what the server was sent.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/devserver.h"
#include "items/card_test_support.h"
#include "network/http_connect.h"
#include "network/ip_info_mgr.h"
#include "network/session.h"
#include "network/session_links.h"
#include "support/loopback_devserver.h"

namespace card_test {

using fields = std::vector<std::pair<std::string, std::string>>;
inline constexpr const char* UID = "1000000000000001";

class card_request_fixture : public card_fixture {
 protected:
  void SetUp() override {
    card_fixture::SetUp();
    server_ = test_support::start_loopback_devserver(test_support::PROTOCOL_MODE);
    ASSERT_TRUE(server_);
    ips_.reset();
    ips_.add_main_ip(server_->base_url() + "/game1");
    ips_.refresh();
    net_ = std::make_unique<lib_network::http_connect>(ips_);
    net_->set_log_sink([](std::string_view) {});
    net_->attach(app_);
    session().set_transport(net_.get());
    session().set_db_index(7);
    ns_network::session_links::instance().uid = [] { return std::string(UID); };
  }
  void TearDown() override {
    test_support::expect_no_violations(*server_);
    ns_network::session_links::instance().uid = nullptr;
    session().set_transport(nullptr);
    net_.reset();
    server_->stop();
    card_fixture::TearDown();
  }
  static ns_network::session& session() { return ns_network::session::instance(); }
  void drain() {
    for (int i = 0; i < 400 && net_->item_count() > 0; ++i) {
      net_->client().wait(20);
      app_.step(0.05f);
    }
  }
  std::vector<fields> sent(const std::string& in_name) const {
    std::vector<fields> out;
    for (const auto& request : server_->requests_named(in_name)) {
      fields f;
      for (const auto& field : request.fields) f.emplace_back(field.name, field.value);
      out.push_back(std::move(f));
    }
    return out;
  }
  static std::string value(const fields& in_fields, const std::string& in_key) {
    for (const auto& [k, v] : in_fields)
      if (k == in_key) return v;
    return "<none>";
  }

  std::unique_ptr<devserver::server> server_;
  lib_network::ip_info_mgr ips_;
  std::unique_ptr<lib_network::http_connect> net_;
};

}  // namespace card_test
