#pragma once
// The client exactly as main composes it, started in its first scene against
// the devserver on loopback (protocol checked), as the devserver's returning
// player signed in with a platform account; every test ends with the
// protocol check.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/platform_sign_in.h"
#include "frame/game_info_mgr.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "scene_registration.h"
#include "stage_play.h"
#include "ui/tutorial_mgr.h"
#include "support/loopback_devserver.h"

namespace e2e_support {

class composed_client_test : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1.0f / 60.0f;
  static constexpr const char* KNOWN_UID = "1000000000000001";  // the devserver's player

  void SetUp() override {
    server_ = test_support::start_loopback_devserver(test_support::PROTOCOL_MODE);
    ASSERT_TRUE(server_);
    ASSERT_EQ(lib_network::network_settings::instance().set_account_base(server_->base_url() + "/varo"), 1);
    game_info_mgr::instance().set_uid(KNOWN_UID);
    engine::local_sign_in().set_mode(engine::local_platform_sign_in::mode::fixed_id);
    engine::local_sign_in().set_user_id("G-PLAYER-7");
    client::compose(app_);
    ASSERT_EQ(app_.load_scene(client::FIRST_SCENE), 1);
  }
  void TearDown() override {
    test_support::expect_no_violations(*server_);
    engine::local_sign_in().reset();
    // A tutorial the test left running would keep the next one from starting.
    ns_tutorial::tutorial_mgr::instance().reset_for_test();
    // The next test starts as a new player unless it sets a player itself.
    game_info_mgr::instance().set_uid("");
  }

  // Frames until the condition holds; a short socket wait before each lets
  // loopback answers arrive between frames.
  template <class F>
  bool run_until(F in_done, int in_max_frames = 1800, int in_wait_ms = 10) {
    for (int i = 0; i < in_max_frames && !in_done(); ++i) {
      lib_network::http_connect::instance().client().wait(in_wait_ms);
      app_.step(FRAME);
    }
    return in_done();
  }
  // Frames, each after the answers in flight came in: what the frames asked
  // is answered within them, however slow the loopback answers.
  void settle(int in_frames) {
    for (int i = 0; i < in_frames; ++i) {
      lib_network::http_connect::instance().wait_for_answers();
      app_.step(FRAME);
    }
  }
  bool reached_scene(const std::string& in_name) {
    return run_until([&] { return app_.scene_name() == in_name; });
  }
  // From the lobby through its story mode button to the world map, whose
  // start-up requests are then let through; false when either is not reached.
  bool to_the_map() {
    if (!reached_scene("lobby")) return false;
    const int hook = app_.add_tick_hook(engine::tick_phase::input,
                                        [] { client::stage_play::click_scene_button("btn_single_mode"); });
    const bool done = run_until([this] { return app_.scene_name() == "map"; }, 600, 1);
    app_.remove_tick_hook(hook);
    run_until([] { return false; }, 300, 5);  // the map's start-up requests
    return done;
  }
  static std::string fixture_text(const std::string& in_name) {
    std::ifstream file(std::string(DEVSERVER_FIXTURES_DEFAULT) + "/" + in_name + ".txt");
    std::stringstream body;
    body << file.rdbuf();
    return body.str();
  }
  // The login's basic info with one part of the fixture replaced; false when the fixture lacks that part.
  bool script_basic_info(const std::string& in_from, const std::string& in_to) {
    return script_basic_info({{in_from, in_to}});
  }
  // The same with several parts replaced, each once.
  bool script_basic_info(const std::vector<std::pair<std::string, std::string>>& in_parts) {
    std::string answer = fixture_text("basic_info_get15_req");
    for (const auto& [from, to] : in_parts) {
      if (answer.find(from) == std::string::npos) return false;
      answer.replace(answer.find(from), from.size(), to);
    }
    devserver::scripted_answer scripted;
    scripted.body = answer;
    server_->script("basic_info_get15_req", scripted, "", 1);
    return true;
  }

  engine::app app_;
  std::unique_ptr<devserver::server> server_;
};

}  // namespace e2e_support
