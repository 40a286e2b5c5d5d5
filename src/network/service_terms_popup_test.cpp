/*
 * Drives the terms popup through the popup manager as a player would: clicks go to child buttons
 * found by name, and the tick state is read back from the check boxes. Every test starts with the
 * popup shown and faded in, and with a counter connected to the session's service_terms_succ. The
 * steps inside a test build on one another, since the popup is not shown afresh between clicks.
 */
#include "network/service_terms_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app_services.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "network/session.h"
#include "network/session_popup_templates.h"
#include "ui/popup_test_support.h"

namespace {

using ns_network::service_terms_popup;
using popup_test::index;

class service_terms_fixture : public popup_test::popup_fixture {
 protected:
  // A failed fatal assertion here keeps the test body from running, so the helpers below can use
  // popup() without a null check.
  void SetUp() override {
    popup_fixture::SetUp();
    ASSERT_EQ(lang_mgr::instance().init(true), 1);  // the toast's text
    ns_network::register_session_popup_templates();
    on_succ_ = ns_network::session::instance().event_service_terms_succ.connect([this] { ++succ_; });
    ASSERT_TRUE(show(index::SERVICE_TERMS, {}));
    step(20);  // loaded and faded in
    ASSERT_NE(popup(), nullptr);
    // The click guard has to be free by now, or the first click of a test would be swallowed.
    ASSERT_FALSE(popup()->did_click());
  }

  static service_terms_popup* popup() {
    return dynamic_cast<service_terms_popup*>(mgr().get_item(index::SERVICE_TERMS));
  }
  // Also false when the child or its button component is missing, so a renamed widget fails the
  // asserting caller instead of crashing it.
  static bool click(const char* in_child) {
    engine::game_object* obj = popup()->owner()->find_child(in_child);
    engine::button* btn = obj ? obj->get_component<engine::button>() : nullptr;
    return btn && btn->click() == 1;
  }
  static bool ticked(const char* in_box) {
    return popup()->owner()->find_child(in_box)->get_component<check_box>()->select();
  }
  const std::vector<std::string>& opened() {
    return dynamic_cast<engine::local_app_services&>(app_.services()).opened_urls();
  }

  subscription on_succ_;
  int succ_ = 0;
};

TEST_F(service_terms_fixture, the_all_box_follows_both_boxes_and_sets_them) {
  struct row {
    const char* click;
    bool terms, personal, all;
  };
  // Each row starts from the state the row before it left. The third click finds both boxes ticked
  // and so clears them; the last unticks the terms alone, which takes the all box down while the
  // personal-information box stays ticked.
  const row rows[] = {
      {"check_service_terms", true, false, false},
      {"check_personal_info", true, true, true},
      {"check_all", false, false, false},
      {"check_all", true, true, true},
      {"check_service_terms", false, true, false},
  };
  for (const row& r : rows) {
    ASSERT_TRUE(click(r.click));
    EXPECT_EQ(ticked("check_service_terms"), r.terms) << r.click;
    EXPECT_EQ(ticked("check_personal_info"), r.personal) << r.click;
    EXPECT_EQ(ticked("check_all"), r.all) << r.click;
    EXPECT_EQ(popup()->is_select_all(), r.all);
  }
}

TEST_F(service_terms_fixture, confirm_refuses_until_both_are_ticked_then_goes_on_once) {
  ASSERT_TRUE(click("check_service_terms"));
  ASSERT_TRUE(click("btn_confirm"));
  step(3);
  ns_popup::popup* toast = mgr().get_item(index::NOTICE);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->owner()->find_child("txt")->get_component<engine::text>()->get_text(),
            lang_mgr::instance().get_text("SERVICE_TERMS_FAIL_AGREE"));
  EXPECT_EQ(succ_, 0);
  EXPECT_TRUE(mgr().is_show(index::SERVICE_TERMS));

  ASSERT_TRUE(click("check_personal_info"));
  ASSERT_TRUE(click("btn_confirm"));
  EXPECT_EQ(succ_, 1);
  // The result is left unchecked: whether the button still takes the click does not matter, only
  // that the success count stays at 1.
  click("btn_confirm");  // a second tap while it fades out
  EXPECT_EQ(succ_, 1);
  step(20);
  EXPECT_FALSE(mgr().is_show(index::SERVICE_TERMS));
}

TEST_F(service_terms_fixture, close_is_the_back_key_and_the_view_buttons_open_the_pages) {
  int backs = 0;
  subscription on_back = game_event_mgr::instance().event_touch_back_btn.connect([&] { ++backs; });
  ASSERT_TRUE(click("btn_close"));
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(mgr().is_show(index::SERVICE_TERMS));  // the login scene decides
  EXPECT_FALSE(popup()->hide_when_click_dark_layer());

  ASSERT_TRUE(click("btn_service_terms"));
  ASSERT_TRUE(click("btn_personal_info"));
  // Comparing the whole list checks the order too, and that btn_close opened no page.
  EXPECT_EQ(opened(), (std::vector<std::string>{logic::enums::URL_SERVICE_TERMS, logic::enums::URL_PERSONAL_INFO}));
  EXPECT_EQ(succ_, 0);
}

}  // namespace
