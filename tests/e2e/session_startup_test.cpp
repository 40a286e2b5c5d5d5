// The client's start-up from the real scene registration, against the
// devserver: past the server lists, the version check and the maintenance
// check, on to RESOURCE_LOAD, with the forms the server received.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/login_enums.h"
#include "frame/scene_login.h"
#include "scene_registration.h"
#include "session_fixture.h"

namespace {

namespace login = ns_scene_login::enums;
using field = devserver::form_field;

class session_startup : public session_e2e::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    game_event_mgr& hub = game_event_mgr::instance();
    on_state_ = hub.event_debug.connect([this](const std::string& in_name) {
      if (const int type = login::state_type_of(in_name); type != login::NONE) states_.push_back(type);
    });
    on_progress_ = hub.event_loading_progress.connect([this](int in_percent) { progress_.push_back(in_percent); });
    client::register_scenes(*app_);
    ASSERT_EQ(app_->load_scene(client::FIRST_SCENE), 1);
  }

  int current_state() const {
    engine::game_object* root = engine::find("scene_login");
    auto* scene = root ? root->get_component<ns_scene_login::scene_login>() : nullptr;
    return scene && scene->login_brain() ? scene->login_brain()->current_state_type() : login::NONE;
  }
  bool reached(int in_type) const {
    for (int s : states_)
      if (s == in_type) return true;
    return false;
  }

  subscription on_state_;
  subscription on_progress_;
  std::vector<int> states_;
  std::vector<int> progress_;
};

TEST_F(session_startup, cold_start_goes_past_the_server_checks_to_resource_load) {
  ASSERT_TRUE(run_until([&] { return reached(login::RESOURCE_LOAD); }, 600));

  const std::vector<int> server_steps{login::IP_GET, login::VERSION_GET, login::MAINTENANCE_CHECK,
                                      login::RESOURCE_LOAD};
  ASSERT_GE(states_.size(), 8u);
  EXPECT_EQ(std::vector<int>(states_.begin() + 4, states_.begin() + 8), server_steps);
  for (int percent : {30, 35, 40})
    EXPECT_NE(std::find(progress_.begin(), progress_.end(), percent), progress_.end()) << percent;

  // The forms as the servers received them, in the order sent.
  const auto all = server_->requests();
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all[0].name, ip_name());
  EXPECT_EQ(all[0].kind, devserver::request_kind::account);
  EXPECT_TRUE(all[0].fields.empty());
  EXPECT_EQ(all[1].name, "version_play_store_req");
  EXPECT_TRUE(all[1].fields.empty());
  EXPECT_EQ(all[2].name, "maintenance_get_req");
  EXPECT_EQ(all[2].kind, devserver::request_kind::game);
  const int lang_type = game_info_mgr::instance().lang_type();
  ASSERT_NE(lang_type, -1);  // the settings step chose a language
  EXPECT_EQ(all[2].fields, (std::vector<field>{{"lang_type", std::to_string(lang_type)}}));
  // Game requests go to an address of the list the server handed out.
  EXPECT_TRUE(all[2].prefix == "/game1" || all[2].prefix == "/game2") << all[2].prefix;
  // The fixture's row (state 0) clears the planned-maintenance notice.
  EXPECT_EQ(game_info_mgr::instance().maintenance_reserve_str(), "");
}

TEST_F(session_startup, maintenance_now_keeps_the_start_up_in_its_check) {
  answer("maintenance_get_req", "0|1|1|Down until 10:00|end");
  ASSERT_TRUE(run_until([&] { return reached(login::MAINTENANCE_CHECK); }, 600));
  settle(60);
  EXPECT_EQ(current_state(), login::MAINTENANCE_CHECK);
  EXPECT_FALSE(reached(login::RESOURCE_LOAD));
  EXPECT_TRUE(net_->is_error());
}

}  // namespace
