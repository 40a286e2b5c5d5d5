// The login scene: the progress gauge and its text, the dot animation, the
// transition handlers, and the single states with timing of their own.
#include "frame/scene_login.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/loading.h"
#include "frame/login_loading.h"
#include "frame/startup_links.h"

namespace {

using namespace ns_scene_login;
using enums::state_type;

// Gives each test a scene with a fresh brain and cleared links and player data. The fixture does
// not step the application, so scene_login's own init routine stays at its first frame wait and
// the tests drive the brain by hand.
class login_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    startup_links::instance() = {};
    game_info_mgr::instance().reset_user_info();
    root_ = engine::create_object("scene_login");
    scene_ = root_->add_component<scene_login>();
    scene_->init_brain();
  }
  void TearDown() override {
    // Drops links whose lambdas captured a test's local variables, which are gone by now.
    startup_links::instance() = {};
    game_info_mgr::instance().reset_user_info();
  }

  int current() const { return scene_->login_brain()->current_state_type(); }

  engine::app app_;
  engine::game_object* root_ = nullptr;
  scene_login* scene_ = nullptr;
};

TEST(login_loading, progress_text_and_gauge) {
  engine::app app;
  auto* gauge = engine::create_object("gauge")->add_component<login_loading>(nullptr, nullptr, nullptr);
  struct row {
    int percent;
    const char* text;
    float fill;
  };
  // The percentage is limited to 0..100 before text and fill are made: 130 reads 100% and fills
  // 1.0, -5 reads 0%.
  const row rows[] = {{45, "Loading 45%", 0.45f}, {130, "Loading 100%", 1.0f}, {-5, "Loading 0%", 0.0f}};
  for (const row& r : rows) {
    game_event_mgr::instance().dispatch_loading_progress(r.percent);
    EXPECT_EQ(gauge->gauge_text(), r.text);
    EXPECT_FLOAT_EQ(gauge->gauge_fill(), r.fill);
  }
  // Three steps of 0.7 s give three dots.
  for (int i = 0; i < 3 * 7; ++i) app.step(0.1f);
  // The 21 frames make 2.1 s; sending 45 replaces the 0% left by the last row.
  game_event_mgr::instance().dispatch_loading_progress(45);
  EXPECT_EQ(gauge->gauge_text(), "Loading... 45%");
}

TEST(loading_dots, ping_pong_every_0_7_seconds_on_both_loading_texts) {
  engine::app app;
  auto* gauge = engine::create_object("gauge")->add_component<login_loading>(nullptr, nullptr, nullptr);
  auto* screen = engine::create_object("loading")->add_component<loading>();
  std::vector<int> gauge_dots, screen_dots;
  for (int step = 0; step < 11; ++step) {
    // Seven frames of 0.1 s make one dot step, so each sample is taken right after a change.
    for (int i = 0; i < 7; ++i) app.step(0.1f);
    gauge_dots.push_back(gauge->dot_count());
    screen_dots.push_back(screen->dot_count());
  }
  // The count climbs to 5, walks back to 0 and climbs again without repeating either end; the last
  // sample of 1 explains the single dot in the text below.
  const std::vector<int> expected{1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1};
  EXPECT_EQ(gauge_dots, expected);
  EXPECT_EQ(screen_dots, expected);
  EXPECT_EQ(screen->text(), "Loading.");
}

TEST_F(login_fixture, handlers_move_only_from_the_expected_state) {
  struct row {
    int from;
    void (scene_login::*handler)();
    int to;
  };
  const row rows[] = {
      {state_type::IP_GET, &scene_login::onIpGetSecc, state_type::VERSION_GET},
      {state_type::VERSION_GET, &scene_login::onIpGetSecc, state_type::VERSION_GET},  // not expected: dropped
      {state_type::VERSION_GET, &scene_login::onVersionGetSucc, state_type::MAINTENANCE_CHECK},
      {state_type::PLATFORM_LOGIN, &scene_login::onLoginSucc, state_type::PLATFORM_LOGIN},
      {state_type::BASIC_INFO_GET, &scene_login::onLoginSucc, state_type::BASIC_INFO_GET},
      {state_type::LOGIN, &scene_login::onLoginSucc, state_type::NICKNAME_MAKE},  // no nickname
      {state_type::LOGIN, &scene_login::onAccountMakeSucc, state_type::REGISTER},  // expected 0 is not checked
      {state_type::LOGIN, &scene_login::onAccountMake, state_type::ACCOUNT_MAKE},
      {state_type::NICKNAME_MAKE, &scene_login::onNicknameSetCancel, state_type::PLATFORM_LOGIN},
      {state_type::PLATFORM_LOGIN, &scene_login::onPlatformLoginSucc, state_type::SERVICE_TERMS_CHECK},
      {state_type::SERVICE_TERMS_CHECK, &scene_login::onServiceTermsOk, state_type::ACCOUNT_MAKE},  // no uid
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.from);
    // A new brain per row keeps the previous row's state out of the next.
    scene_->init_brain();
    // NONE lets the brain enter the starting state unchecked, and ASSERT stops the test if that
    // fails, since the row would then prove nothing.
    ASSERT_EQ(scene_->change_state(r.from, state_type::NONE), 1);
    std::invoke(r.handler, *scene_);
    EXPECT_EQ(current(), r.to);
  }
}

TEST_F(login_fixture, a_returning_player_goes_from_the_atlases_to_the_platform_sign_in) {
  // A uid makes the player a returning one; otherwise the atlases would lead to ENTER_GAME.
  game_info_mgr::instance().set_uid("1000000000000001");
  game_info_mgr::instance().set_nickname("returning");
  scene_->change_state(state_type::RESOURCE_LOAD, state_type::NONE);
  std::vector<int> progress;
  // Connected after RESOURCE_LOAD was entered, so the thirteen values come from the updates: 45 to
  // 56 are twelve, and the 60 belongs to PLATFORM_LOGIN.
  subscription on_progress =
      game_event_mgr::instance().event_loading_progress.connect([&](int in_percent) { progress.push_back(in_percent); });
  for (int i = 0; i < 13; ++i) scene_->login_brain()->update_state(0.016f);
  EXPECT_EQ(progress, (std::vector<int>{45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 60}));
  EXPECT_EQ(current(), state_type::PLATFORM_LOGIN);
  scene_->change_state(state_type::LOGIN, state_type::NONE);
  scene_->onLoginSucc();
  EXPECT_EQ(current(), state_type::BASIC_INFO_GET);
}

TEST_F(login_fixture, platform_sign_in_falls_back_to_guest_after_60_seconds_only_for_a_guest) {
  int guest_logins = 0;
  game_info_mgr::instance().set_platform_id("");
  startup_links::instance().guest_login = [&] { ++guest_logins; };
  auto run = [&](float in_seconds) {
    // Adds up half-second updates: 59.5 gives 119 of them. The small margin keeps rounding from
    // adding one more.
    for (float t = 0.0f; t < in_seconds - 1e-3f; t += 0.5f) scene_->login_brain()->update_state(0.5f);
  };
  scene_->change_state(state_type::PLATFORM_LOGIN, state_type::NONE);
  run(59.5f);
  EXPECT_EQ(guest_logins, 0);
  // Leaving and coming back restarts the 60 s.
  scene_->change_state(state_type::SERVICE_TERMS_CHECK, state_type::NONE);
  scene_->change_state(state_type::PLATFORM_LOGIN, state_type::NONE);
  // Without the restart the two stays would total 119 s and the guest login would have run.
  run(59.5f);
  EXPECT_EQ(guest_logins, 0);
  // Passes 60 s and goes on to 69.5, to show that the call is not repeated.
  run(10.0f);
  EXPECT_EQ(guest_logins, 1);  // once

  game_info_mgr::instance().set_platform_id("G-PLAYER-7");
  scene_->change_state(state_type::SERVICE_TERMS_CHECK, state_type::NONE);
  scene_->change_state(state_type::PLATFORM_LOGIN, state_type::NONE);
  run(120.0f);
  EXPECT_EQ(guest_logins, 1);  // a player with a platform id keeps waiting
}

TEST_F(login_fixture, the_back_key_hands_the_exit_confirmation_a_call_that_quits) {
  std::function<void()> on_yes;
  // Takes the place of the exit popup and keeps the confirm call, so the test can answer yes
  // itself.
  startup_links::instance().on_back_key = [&](std::function<void()> in_on_yes) { on_yes = std::move(in_on_yes); };
  game_event_mgr::instance().dispatch_touch_back_btn();
  ASSERT_TRUE(on_yes);
  auto& services = static_cast<engine::local_app_services&>(app_.services());
  on_yes();
  EXPECT_EQ(services.quit_count(), 1);
}

}  // namespace
