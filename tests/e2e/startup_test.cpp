// The client's start-up through the real frame loop, from the same scene
// registration main uses: the local start-up states in their order with
// their progress values, the return path to the login scene, and a new
// player's start against the devserver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/app.h"
#include "engine/platform_sign_in.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/login_enums.h"
#include "frame/scene_login.h"
#include "frame/scene_mgr.h"
#include "scene_registration.h"

namespace {

using ns_scene::scene_enum;
using ns_scene::scene_mgr;
namespace login = ns_scene_login::enums;

constexpr float FRAME = 1.0f / 60.0f;

// What a start-up shows: the login states entered, the loading progress values and the scenes loaded, in order.
class startup_record {
 protected:
  void record(engine::app& io_app) {
    game_event_mgr& hub = game_event_mgr::instance();
    on_state_ = hub.event_debug.connect([this](const std::string& in_name) {
      if (const int type = login::state_type_of(in_name); type != login::NONE) states_.push_back(type);
    });
    on_progress_ = hub.event_loading_progress.connect([this](int in_percent) { progress_.push_back(in_percent); });
    io_app.add_scene_listener([this](const std::string& in_name) { scenes_.push_back(in_name); });
  }

  subscription on_state_;
  subscription on_progress_;
  std::vector<int> states_;
  std::vector<int> progress_;
  std::vector<std::string> scenes_;
};

class startup : public ::testing::Test, protected startup_record {
 protected:
  void SetUp() override {
    // The player of an earlier test in this process is no player of these.
    game_info_mgr::instance().set_uid("");
    record(app_);
    client::register_scenes(app_);
    ASSERT_EQ(app_.load_scene(client::FIRST_SCENE), 1);
  }

  // Steps until the login brain is in in_type, at most in_max_frames frames.
  bool run_until_state(int in_type, int in_max_frames = 600) {
    for (int i = 0; i < in_max_frames; ++i) {
      if (current_state() == in_type) return true;
      app_.step(FRAME);
    }
    return current_state() == in_type;
  }
  bool run_until_scene(const std::string& in_name, int in_max_frames = 600) {
    for (int i = 0; i < in_max_frames && app_.scene_name() != in_name; ++i) app_.step(FRAME);
    return app_.scene_name() == in_name;
  }
  void run_frames(int in_count) {
    for (int i = 0; i < in_count; ++i) app_.step(FRAME);
  }
  int current_state() const {
    auto* root = engine::find("scene_login");
    auto* scene = root ? root->get_component<ns_scene_login::scene_login>() : nullptr;
    return scene && scene->login_brain() ? scene->login_brain()->current_state_type() : login::NONE;
  }

  engine::app app_;
};

TEST_F(startup, cold_start_walks_the_local_states_and_waits_for_the_server_list) {
  ASSERT_TRUE(run_until_state(login::IP_GET));
  run_frames(120);  // nothing answers the server-list request yet: it waits

  EXPECT_EQ(states_, (std::vector<int>{login::SAVE_DATA_LOAD, login::SOUND_LOAD, login::DATA_LOAD,
                                       login::SAVE_DATA_LOAD_OFFLINE, login::IP_GET}));
  EXPECT_EQ(progress_, (std::vector<int>{1, 3, 10, 15, 18, 20, 25, 30}));
  EXPECT_EQ(current_state(), login::IP_GET);
  EXPECT_EQ(scenes_, (std::vector<std::string>{"login"}));
  ASSERT_NE(scene_mgr::instance(), nullptr);
  EXPECT_EQ(scene_mgr::instance()->current_origin_scene_index(), scene_enum::LOGIN);
  EXPECT_EQ(scene_mgr::instance()->prev_scene_index(), scene_enum::NONE);
}

TEST_F(startup, a_return_to_the_login_scene_starts_at_the_platform_sign_in_without_loading_again) {
  ASSERT_TRUE(run_until_state(login::IP_GET));
  scene_mgr* mgr = scene_mgr::instance();
  ASSERT_EQ(mgr->change_scene(scene_enum::LOBBY, true, true, true), 1);
  ASSERT_TRUE(run_until_scene("lobby"));
  EXPECT_EQ(mgr->current_origin_scene_index(), scene_enum::LOBBY);

  states_.clear();
  progress_.clear();
  // A sign-in that never answers keeps the brain in PLATFORM_LOGIN.
  engine::local_sign_in().set_mode(engine::local_platform_sign_in::mode::never_answers);
  ASSERT_EQ(mgr->change_scene(scene_enum::LOGIN, true, true, true), 1);
  ASSERT_TRUE(run_until_scene("login"));
  ASSERT_TRUE(run_until_state(login::PLATFORM_LOGIN));
  run_frames(30);

  // Settings, sounds, tables and atlases stay loaded: no loading state runs.
  EXPECT_EQ(states_, (std::vector<int>{login::PLATFORM_LOGIN}));
  EXPECT_EQ(progress_, (std::vector<int>{1, 60}));
  EXPECT_EQ(scenes_, (std::vector<std::string>{"login", "loading", "lobby", "loading", "login"}));
  EXPECT_EQ(mgr->prev_scene_index(), scene_enum::LOBBY);
  EXPECT_FALSE(loading_mgr::instance().is_transsition_visible());
  engine::local_sign_in().reset();
}

// The session's answers come from the devserver on loopback, as for the
// composed client: a player without a uid goes from the atlases to the intro story.
class new_player_startup : public e2e_support::composed_client_test, protected startup_record {
 protected:
  void SetUp() override {
    record(app_);
    composed_client_test::SetUp();
    game_info_mgr::instance().set_uid("");
    engine::local_sign_in().reset();
  }

};

TEST_F(new_player_startup, a_new_player_goes_from_the_atlases_to_the_intro_story) {
  ASSERT_TRUE(reached_scene("story_cinema_intro"));

  EXPECT_EQ(states_, (std::vector<int>{login::SAVE_DATA_LOAD, login::SOUND_LOAD, login::DATA_LOAD,
                                       login::SAVE_DATA_LOAD_OFFLINE, login::IP_GET, login::VERSION_GET,
                                       login::MAINTENANCE_CHECK, login::RESOURCE_LOAD, login::ENTER_GAME}));
  EXPECT_EQ(progress_, (std::vector<int>{1, 3, 10, 15, 18, 20, 25, 30, 35, 40, 45, 46, 47, 48, 49, 50, 51, 52,
                                         53, 54, 55, 56, 90, 91, 100}));
  EXPECT_EQ(scenes_, (std::vector<std::string>{"login", "loading", "story_cinema_intro"}));
  EXPECT_EQ(scene_mgr::instance()->current_origin_scene_index(), scene_enum::STORY_CINEMA_INTRO);
}

}  // namespace
