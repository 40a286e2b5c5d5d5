#pragma once
// Tests only: the tactics stores over the session's transport against the
// devserver on loopback, driven frame by frame, with the packaged tables.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "abilities/tactics_test_support.h"
#include "devserver/devserver.h"
#include "engine/app.h"
#include "network/http_connect.h"
#include "network/ip_info_mgr.h"
#include "network/session.h"
#include "network/session_links.h"
#include "support/loopback_devserver.h"

namespace tactics_test {

using fields = std::vector<std::pair<std::string, std::string>>;
inline constexpr const char* UID = "1000000000000001";

class request_fixture : public ::testing::Test {
 protected:
  static constexpr float STEP = 0.05f;

  void SetUp() override {
    load_packaged_tables();
    reset_stores();
    server_ = test_support::start_loopback_devserver();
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
    ns_network::session_links::instance().uid = nullptr;
    session().set_transport(nullptr);
    net_.reset();
    server_->stop();
    reset_stores();
  }

  static ns_network::session& session() { return ns_network::session::instance(); }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) app_.step(STEP);
  }
  // Frames until every queued request has been answered.
  void drain() {
    for (int i = 0; i < 400 && net_->item_count() > 0; ++i) {
      net_->client().wait(20);
      app_.step(STEP);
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
  static fields set_form(int scene, int hero, int action, int order, int type) {
    return {{"uid", UID},
            {"dungeon", std::to_string(scene)},
            {"hero", std::to_string(hero)},
            {"action", std::to_string(action)},
            {"order", std::to_string(order)},
            {"type", std::to_string(type)},
            {"db_idx", "7"}};
  }

  engine::app app_;
  std::unique_ptr<devserver::server> server_;
  lib_network::ip_info_mgr ips_;
  std::unique_ptr<lib_network::http_connect> net_;
};

}  // namespace tactics_test
