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
#include "engine/app.h"
#include "support/request_session.h"

namespace tactics_test {

using fields = test_support::sent_form;
inline constexpr const char* UID = test_support::request_session::UID;

class request_fixture : public ::testing::Test {
 protected:
  static constexpr float STEP = 0.05f;

  void SetUp() override {
    load_packaged_tables();
    reset_stores();
    ASSERT_TRUE(link_.open(app_));
  }
  void TearDown() override {
    link_.close();
    reset_stores();
  }

  static ns_network::session& session() { return ns_network::session::instance(); }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) app_.step(STEP);
  }
  // Frames until every queued request has been answered.
  void drain() { link_.drain(app_, STEP); }
  std::vector<fields> sent(const std::string& in_name) const { return link_.sent(in_name); }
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
  test_support::request_session link_;
};

}  // namespace tactics_test
