/*
 * Tests the attendance popup with its notice and guide tabs, the login event and the review prompt
 * on top of the shared services fixture. Answers are handed straight to the connect managers, step
 * lets the popups advance, and the checks then read widgets, stores and the requests listed by
 * sent. The stores are singletons that outlive a test, so SetUp and TearDown both reset them.
 * Tests that change other shared state, such as the language or the stage table, put it back
 * themselves.
 */
#include "engine/app_services.h"
#include "frame/game_info_mgr.h"
#include "network/session.h"
#include "services/attendance_connect_mgr.h"
#include "services/attendance_info_mgr.h"
#include "services/attendance_manage.h"
#include "services/attendance_mgr.h"
#include "services/event_connect_mgr.h"
#include "services/event_take_popup.h"
#include "services/game_notice_connect_mgr.h"
#include "services/game_notice_info.h"
#include "services/game_notice_parts.h"
#include "frame/logic_enums.h"
#include "services/review_mgr.h"
#include "services/review_request.h"
#include "services/services_test_fixture.h"
#include "services/trophy_templates.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_file.h"
#include "world_map/stage_info_mgr.h"

namespace {

using services_test::index;
using ns_attendance::attendance_info_mgr;
using tab = ns_attendance::attendance_manage_type;

class attendance : public services_test::services_fixture {
 protected:
  // The base fixture is set up first here and torn down last in TearDown, so the resets run within
  // its lifetime.
  void SetUp() override {
    services_fixture::SetUp();
    ns_services::register_trophy_popup_templates();
    store().reset();
    ns_game_notice::game_notice_info_mgr::instance().reset();
    ns_game_notice::game_guide_info_mgr::instance().reset();
  }
  void TearDown() override {
    store().reset();
    // The countdown is a singleton as well; left running, it would carry on into the next test.
    ns_attendance::attendance_reset_time_mgr::instance().stop_timer();
    ns_game_notice::game_notice_info_mgr::instance().reset();
    ns_game_notice::game_guide_info_mgr::instance().reset();
    services_fixture::TearDown();
  }
  static attendance_info_mgr& store() { return attendance_info_mgr::instance(); }
  // Goes around the network, so no request has to be sent before an answer can be tested.
  static void answer(const lib_network::packet& in_fields) {
    ns_attendance::attendance_connect_mgr::instance().onRefreshAns(&in_fields);
  }
  // Null while the popup is not up; tests that go on to use it assert this first.
  ns_attendance::attendance_manage* manage() {
    ns_popup::popup* popup = mgr().get_item(index::ATTENDANCE);
    return popup ? popup->owner()->get_component<ns_attendance::attendance_manage>() : nullptr;
  }
  // Looks the part up by its object name under contents. A missing popup, object or component
  // gives null.
  template <class Part>
  Part* part(const char* in_name) {
    ns_attendance::attendance_manage* popup = manage();
    engine::game_object* obj = popup ? popup->owner()->find_child(std::string("contents/") + in_name) : nullptr;
    return obj ? obj->get_component<Part>() : nullptr;
  }
};

TEST_F(attendance, login_rows_keep_valid_rewards_and_a_repeated_day_its_last_one) {
  // Rows begin after position 0 and are four columns wide: (1, 0, 0, 100), (2, 0, 1, 0), (2, 0, 1,
  // 5) and (1, 0, 0, 300). Day 2 enters with 5 once its value of 0 is refused, and day 1 goes from
  // 100 to 300 while staying first in the order.
  const lib_network::packet block = {"x", "1", "0", "0", "100", "2", "0", "1", "0",  // day 2: value 0, refused
                                     "2", "0", "1", "5", "1", "0", "0", "300", "end"};
  int at = 0;
  EXPECT_EQ(ns_attendance::attendance_connect_mgr::instance().reward_retrieve(&block, at), 1);
  EXPECT_EQ(store().index_list(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(store().get_item(1)->reward_value(), 300) << "the last valid row of day 1";
  EXPECT_EQ(store().get_item(2)->reward_value(), 5);
  EXPECT_FALSE(store().is_reached(1)) << "no answer yet";
  // The second row breaks off after two of its four columns and no "end" follows. The list is not
  // whole, so even the complete row of day 3 is left out and the count stays at 2.
  const lib_network::packet cut = {"x", "3", "0", "0", "100", "4", "0"};
  // The first call moved the index to its "end", so it has to start over for the new packet.
  at = 0;
  EXPECT_EQ(ns_attendance::attendance_connect_mgr::instance().reward_retrieve(&cut, at), 0);
  EXPECT_EQ(store().count(), 2);
}

TEST_F(attendance, a_grant_while_closed_opens_the_attendance_tab_and_shows_the_reward_by_mail) {
  // Flag 1 with day 3, type 0, index 1, value 50 and 3600 seconds left.
  answer({"0", "1", "3", "0", "1", "50", "3600"});
  step(5);
  ASSERT_NE(store().get_item(3), nullptr);
  EXPECT_EQ(store().current_day(), 3);
  EXPECT_EQ(level_ups(), 1);
  ASSERT_NE(manage(), nullptr);
  EXPECT_EQ(manage()->parts().current_type(), tab::ATTENDANCE);
  EXPECT_NE(mgr().get_item(index::REWARD_TAKE_RESULT_SINGLE), nullptr);
  auto* days = part<ns_attendance::part_inven>("inven");
  ASSERT_NE(days, nullptr);
  EXPECT_EQ(days->get_list()->data_count(), 1);
  // The help text starts hidden and appears only after the timer has reported its remaining
  // seconds, hence the longer wait.
  step(90);
  EXPECT_TRUE(days->txt_help1()->owner()->active_self()) << "the countdown runs from the tab's first refresh";
  drain();
  // Comes from show_granted, which asks for the mail count once per grant.
  EXPECT_EQ(sent("message_box_count_get_req").size(), 1u);
  EXPECT_TRUE(sent("attendance_refresh2_req").empty()) << "opened by the answer: no second ask";

  // A grant while it is open rebuilds its list only.
  answer({"0", "1", "4", "0", "1", "60", "3600"});
  step(5);
  // Days 3 and 4: the second grant adds to the store, and the refresh event makes the open list
  // read it again.
  EXPECT_EQ(days->get_list()->data_count(), 2);
}

TEST_F(attendance, a_day_without_grant_marks_only_a_change_and_day_zero_is_an_error) {
  // Flag 2 is no grant, so the -1 reward fields are never stored. This answer moves the reached
  // day from -1 to 5 before the listener is connected, which keeps that change out of the count.
  answer({"0", "2", "5", "-1", "-1", "-1", "100"});
  int complete = 0;
  subscription handle = ns_attendance::attendance_mgr::instance().event_complete_refresh.connect([&complete] { ++complete; });
  answer({"0", "2", "5", "-1", "-1", "-1", "100"});
  EXPECT_EQ(complete, 0) << "same day";
  answer({"0", "2", "6", "-1", "-1", "-1", "100"});
  EXPECT_EQ(complete, 1);
  EXPECT_FALSE(ns_network::session::instance().need_relogin());
  // Both answers carry the grant flag, yet nothing is stored because the day is checked before the
  // flag. The "x" does not read as a number and becomes -1.
  answer({"0", "1", "0", "0", "1", "50", "100"});
  answer({"0", "1", "x", "0", "1", "50", "100"});
  EXPECT_EQ(store().current_day(), 6) << "day 0 and an unreadable day change nothing";
  EXPECT_EQ(store().count(), 0);
  EXPECT_TRUE(ns_network::session::instance().need_relogin()) << "the server-error path";
}

TEST_F(attendance, the_notice_and_guide_tabs_ask_once_per_run) {
  ASSERT_TRUE(ns_attendance::attendance_mgr::instance().show_manage(false, tab::GAME_NOTICE));
  step(3);
  drain();
  auto* notices = part<ns_attendance::game_notice::part_game_notice>("game_notice");
  ASSERT_NE(notices, nullptr);
  // Both fixture notices show; only the first has an address.
  EXPECT_EQ(notices->get_list()->data_count(), 2);
  const auto* first = notices->get_list()->GetItemType(0);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->btn_detail().btn->owner()->active_self());
  const auto* second = notices->get_list()->GetItemType(1);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->btn_detail().btn->owner()->active_self());
  first = second = nullptr;
  step(30);  // past the fade-in
  // Going to the guides and back selects the notice tab a second time, and still only one request
  // of each kind may have been sent.
  manage()->onClickTab(tab::GAME_GUIDE);
  step(2);
  manage()->onClickTab(tab::GAME_NOTICE);
  step(2);
  drain();
  EXPECT_EQ(sent("notice_get_req").size(), 1u);
  EXPECT_EQ(sent("guide_get_req").size(), 1u);
  EXPECT_EQ(sent("notice_get_req")[0], services_test::fields{}) << "no form at all";
  mgr().hide(index::ATTENDANCE, false);
  step(2);
  ASSERT_TRUE(ns_attendance::attendance_mgr::instance().show_manage(false, tab::GAME_NOTICE));
  step(3);
  drain();
  EXPECT_EQ(sent("notice_get_req").size(), 1u) << "the store has rows";
}

TEST_F(attendance, a_row_empty_in_the_players_language_is_not_listed) {
  // The first row has text only in the English places and the second only a Korean title, so each
  // language must list exactly one row, a different one each time.
  auto& notices = ns_game_notice::game_notice_info_mgr::instance();
  notices.add_item("", "", "Title", "Text", "", "");
  notices.add_item("제목", "", "", "", "", "");
  game_info_mgr& info = game_info_mgr::instance();
  // The language is shared state, so the value found here is loaded again after the loop.
  const lang_enum::lang_type before = info.lang_type();
  // The popup is closed and opened anew in each pass, so its list is built under the language just
  // loaded.
  for (const lang_enum::lang_type lang : {lang_enum::lang_type::ENG, lang_enum::lang_type::KR}) {
    info.load_lang_type(lang, false, false);
    ASSERT_TRUE(ns_attendance::attendance_mgr::instance().show_manage(false, tab::GAME_NOTICE));
    step(3);
    auto* part_notice = part<ns_attendance::game_notice::part_game_notice>("game_notice");
    ASSERT_NE(part_notice, nullptr);
    ASSERT_EQ(part_notice->get_list()->data_count(), 1) << static_cast<int>(lang);
    const auto* row = part_notice->get_list()->GetItemType(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->str_title(), lang == lang_enum::lang_type::KR ? "제목" : "Title");
    mgr().hide(index::ATTENDANCE, false);
    step(2);
  }
  info.load_lang_type(before, false, false);
  EXPECT_TRUE(sent("notice_get_req").empty()) << "the store had rows";
}

TEST_F(attendance, only_http_and_https_addresses_are_opened) {
  struct row {
    const char* url;
    bool opens;
  };
  // The accepted HTTPS row shows that the scheme may be in capitals. The two http rows are refused
  // for the space and the tab in their paths, not for their scheme.
  for (const row r : {row{"javascript:x", false}, row{"ftp://h", false}, row{"HTTPS://h/p", true},
                      row{"http://h/a b", false}, row{"http://h/\tp", false}, row{"", false}}) {
    EXPECT_EQ(ns_game_notice::is_openable_url(r.url), r.opens) << r.url;
    // Both address arguments are the same, so the result does not depend on which of them url()
    // returns. A refused address has to come back as an empty string.
    const ns_game_notice::game_notice_info info("", "", "t", "d", r.url, r.url);
    EXPECT_EQ(info.url().empty(), !r.opens) << r.url;
  }
}

TEST_F(attendance, a_login_event_shows_its_reward_only_for_a_whole_granting_answer) {
  auto& events = ns_event::event_connect_mgr::instance();
  // The first answer differs from the granting one below only in its second field, 0 in place of
  // 1. The second is the granting answer without its last field, 100.
  for (const lib_network::packet& ignored :
       {lib_network::packet{"0", "0", "0", "1", "100"}, lib_network::packet{"0", "1", "0", "1"}}) {
    events.onEventAns(&ignored);
    step(3);
    EXPECT_EQ(mgr().get_item(index::EVENT_TAKE), nullptr);
  }
  const lib_network::packet granted = {"0", "1", "0", "1", "100"};
  events.onEventAns(&granted);
  step(3);
  ns_popup::popup* shown = mgr().get_item(index::EVENT_TAKE);
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown->owner()->get_component<ns_event::event_take_popup>()->txt_desc()->get_text().find("100"),
            std::string::npos);
  drain();
  // Counted over all three answers, so the two ignored ones sent nothing of this kind.
  EXPECT_EQ(sent("goods_each_get2_req").size(), 1u);
}

TEST_F(attendance, the_review_prompt_never_shows_on_this_pc_build_but_the_stage_rule_holds) {
  map::stage_file::table table;
  for (int32_t stage : {42, 52, 199}) {
    auto row = std::make_shared<map::stage_data>(stage);
    row->set_max_lv(3);
    table.add(stage, row);
  }
  // The table is written to bytes and loaded back, so the stage manager takes it in through its
  // own load path.
  std::vector<uint8_t> bytes;
  ASSERT_EQ(map::stage_file::write(table, bytes), 1);
  ASSERT_TRUE(map::stage_data_mgr::instance().load(&bytes));
  map::stage_info_mgr& stages = map::stage_info_mgr::instance();
  stages.reset();
  // With no stage progress loaded the rule must not hold.
  EXPECT_FALSE(ns_review::review_mgr::instance().did_proper_stage_clear());
  stages.load_from_server(52, 1, 1, 0);
  stages.load_from_server(42, 1, 1, 0);
  EXPECT_FALSE(ns_review::review_mgr::instance().did_proper_stage_clear()) << "level 1: never cleared";
  // Stages 52 and 42 at level 1 do not count as cleared; 199 at level 2 does and makes the rule
  // true. The prompt is still held back: the check returns 0, and no popup, request or shown flag
  // follows.
  stages.load_from_server(199, 2, 2, 0);
  EXPECT_TRUE(ns_review::review_mgr::instance().did_proper_stage_clear());
  EXPECT_EQ(ns_review::review_mgr::instance().check_show_review_request(), 0);
  step(3);
  drain();
  EXPECT_EQ(mgr().get_item(index::REVIEW_REQUEST), nullptr);
  EXPECT_TRUE(sent("review_set_req").empty());
  EXPECT_FALSE(game_info_mgr::instance().did_show_review_popup());
  // Both stage managers are emptied so that later tests do not find these three stages.
  stages.reset();
  map::stage_data_mgr::instance().reset();

  // The prompt itself, opened by hand: its button opens the store page and closes it.
  ASSERT_TRUE(mgr().show(index::REVIEW_REQUEST, nullptr));
  step(30);
  auto* prompt = mgr().get_item(index::REVIEW_REQUEST)->owner()->get_component<ns_review::review_request>();
  prompt->onReviewClick();
  step(30);
  // The cast to a reference throws when other app services are in use. The local ones list the
  // addresses they were asked to open, which lets the test check the page.
  const auto& opened = dynamic_cast<engine::local_app_services&>(app_.services()).opened_urls();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], logic::enums::URL_VARO());
  EXPECT_EQ(mgr().get_item(index::REVIEW_REQUEST), nullptr);
}

}  // namespace
