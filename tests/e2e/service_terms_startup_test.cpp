// The terms consent inside the real start-up: a returning player whose
// accepted terms are older than the current ones gets the terms popup at
// SERVICE_TERMS_CHECK; confirming without both boxes keeps the start-up
// there (its toast standing clear of the popup's controls), confirming with
// both records the acceptance and goes on to the login and into the game.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform_sign_in.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/login_enums.h"
#include "frame/scene_login.h"
#include "scene_registration.h"
#include "session_fixture.h"
#include "support/text_place.h"

namespace {

namespace login = ns_scene_login::enums;
using index = ns_popup::popup_enum::index;

constexpr const char* KNOWN_UID = "1000000000000001";  // the devserver's player

class service_terms_startup : public session_e2e::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    forget_login();
    engine::local_sign_in().reset();
    game_info_mgr::instance().reset_user_info();
    game_info_mgr::instance().set_uid(KNOWN_UID);
    on_state_ = game_event_mgr::instance().event_debug.connect([this](const std::string& in_name) {
      if (const int type = login::state_type_of(in_name); type != login::NONE) states_.push_back(type);
    });
    client::register_scenes(*app_);
  }
  void TearDown() override {
    forget_login();  // the session outlives the test
    game_info_mgr::instance().reset_user_info();
    engine::local_sign_in().reset();
    fixture::TearDown();
  }

  static void forget_login() {
    net().set_login_count(-1);
    net().set_access_token("");
    net().set_is_new_user_from_guest(false);
  }
  int current_state() const {
    engine::game_object* root = engine::find("scene_login");
    auto* scene = root ? root->get_component<ns_scene_login::scene_login>() : nullptr;
    return scene && scene->login_brain() ? scene->login_brain()->current_state_type() : login::NONE;
  }
  bool seen(int in_state) const { return std::find(states_.begin(), states_.end(), in_state) != states_.end(); }

  subscription on_state_;
  std::vector<int> states_;
};

TEST_F(service_terms_startup, consent_with_both_boxes_records_it_and_goes_on_to_the_login) {
  answer("service_terms_get_req", "0|3|2");  // current 3, accepted 2
  ASSERT_EQ(app_->load_scene(client::FIRST_SCENE), 1);
  ASSERT_TRUE(run_until([&] { return is_show(index::SERVICE_TERMS); }, 1200));
  settle();  // faded in
  EXPECT_EQ(current_state(), login::SERVICE_TERMS_CHECK);

  ASSERT_TRUE(tap(index::SERVICE_TERMS, "check_service_terms"));
  ASSERT_TRUE(tap(index::SERVICE_TERMS, "btn_confirm"));
  settle();
  // The toast asking for both boxes stands clear of the popup's boxes and buttons.
  ASSERT_TRUE(is_show(index::NOTICE));
  const engine::game_object* toast = ns_popup::popup_mgr::instance().get_item(index::NOTICE)->owner();
  const engine::game_object* terms_popup = ns_popup::popup_mgr::instance().get_item(index::SERVICE_TERMS)->owner();
  EXPECT_FALSE(text_of(index::NOTICE, "txt").empty());
  EXPECT_TRUE(test_support::box_clear_of_controls(*toast, *terms_popup));
  EXPECT_EQ(current_state(), login::SERVICE_TERMS_CHECK);
  EXPECT_TRUE(is_show(index::SERVICE_TERMS));
  EXPECT_EQ(count_of("service_terms_set_req"), 0u);
  EXPECT_FALSE(seen(login::LOGIN));

  ASSERT_TRUE(tap(index::SERVICE_TERMS, "check_personal_info"));
  ASSERT_TRUE(tap(index::SERVICE_TERMS, "btn_confirm"));
  ASSERT_TRUE(run_until([&] { return app_->scene_name() == "lobby"; }, 1200));

  EXPECT_EQ(fields_of("service_terms_set_req"), (std::vector<devserver::form_field>{{"uid", KNOWN_UID}}));
  EXPECT_EQ(count_of("service_terms_set_req"), 1u);
  EXPECT_EQ(count_of("login2_req"), 1u);
  const auto terms = std::find(states_.begin(), states_.end(), login::SERVICE_TERMS_CHECK);
  ASSERT_NE(terms, states_.end());
  ASSERT_NE(terms + 1, states_.end());
  EXPECT_EQ(*(terms + 1), login::LOGIN);
  EXPECT_FALSE(is_show(index::SERVICE_TERMS));
}

}  // namespace
