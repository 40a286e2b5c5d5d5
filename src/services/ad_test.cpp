/*
 * Drives the reward watch from start to server answer, with a scripted video provider in place of
 * the SDKs. The managers are singletons that outlive a test, so the fixture resets them on both
 * sides and loads a table of five rewards each time. Tests fire the provider's callbacks by hand,
 * let time pass with step, deliver pending traffic with drain, and then count the requests sent.
 * The last tests cover the refresh answer and the popup drawn from it.
 */
#include <string>
#include <vector>

#include "engine/rewarded_video.h"
#include "frame/tag_enum.h"
#include "network/session.h"
#include "services/ad_connect_mgr.h"
#include "services/ad_cooltime_mgr.h"
#include "services/ad_info_mgr.h"
#include "services/ad_mgr.h"
#include "services/ad_overview.h"
#include "services/ad_providers.h"
#include "services/ad_reward_data_mgr.h"
#include "services/ad_templates.h"
#include "goods/reward_util_str.h"
#include "services/services_test_fixture.h"

namespace {

using ns_ad::ad_enum;
using services_test::index;

// Holds the shared set-up: the registered templates, the reward table, and a provider that a test
// installs when it wants one.
class ads : public services_test::services_fixture {
 protected:
  void SetUp() override {
    services_fixture::SetUp();
    ns_ad::register_ad_popup_templates();
    // The reward table refuses a watch number it already holds, so rows left by an earlier test
    // must go before the table is read again.
    reset_ads();
    // Rows for watch numbers 1 to 5; a row for watch 0, one of type -1 and a
    // second row for watch 2 are skipped.
    const lib_network::packet table = {"0",  "1", "0", "0", "1000", "2", "0", "1", "10", "0", "0", "0", "5",
                                       "3",  "-1", "0", "5", "3", "2", "0", "1", "4", "0", "0", "2000",
                                       "5",  "0", "1", "20", "2", "0", "0", "99", "end"};
    int at = 0;
    // After the leading field each row takes four fields, with the watch number first, the type
    // second and the value last: 2, 0, 1, 10 gives watch 2 a reward of 10. Of the eight rows five
    // are kept.
    ASSERT_EQ(ns_ad::ad_connect_mgr::instance().reward_standard_retrieve(&table, at), 1);
  }
  void TearDown() override {
    reset_ads();
    // The registered pointer refers to a member of this fixture, so it is withdrawn before the
    // fixture is destroyed.
    engine::set_rewarded_video_provider(engine::rewarded_video::kind::FIRST, nullptr);
    engine::set_rewarded_video_provider(engine::rewarded_video::kind::SECOND, nullptr);
    services_fixture::TearDown();
  }
  static void reset_ads() {
    ns_ad::ad_mgr::instance().reset();
    ns_ad::ad_reward_data_mgr::instance().reset();
    ns_ad::ad_info_mgr::instance().set_watch_count(0);
    ns_ad::ad_cooltime_mgr::instance().stop_timer();
  }
  static ns_ad::ad_mgr& ad() { return ns_ad::ad_mgr::instance(); }
  static ns_ad::ad_cooltime_mgr& cooltimes() { return ns_ad::ad_cooltime_mgr::instance(); }
  // Sets the two values that decide whether a watch is allowed: the watches made and the seconds
  // of cooldown left.
  static void set_state(int32_t in_count, int32_t in_watch_sec) {
    ns_ad::ad_info_mgr::instance().set_watch_count(in_count);
    cooltimes().set_remain_sec_watch(in_watch_sec);
  }
  // The provider double on the object that carries the service components.
  void install_first_provider() {
    // The tagged object and the provider must both exist before init, which looks for them and
    // runs once only. The second kind gets no provider here, so it must come out unusable.
    engine::create_object("contents_forever")->set_tag(tag_enum::CONTENTS_FOREVER);
    engine::set_rewarded_video_provider(engine::rewarded_video::kind::FIRST, &provider_);
    ASSERT_EQ(ad().init(), 1);
    ASSERT_TRUE(ad().is_fb_ads_enable());
    ASSERT_FALSE(ad().is_video_ads_enable());
  }

  // Scripted double that counts loads and shows and fires its callbacks when a test says so.
  engine::scripted_rewarded_video provider_;
};

TEST_F(ads, the_login_table_keeps_valid_rows_once_per_watch_number) {
  EXPECT_EQ(ns_ad::ad_reward_data_mgr::instance().index_list(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // Watch 2 appears twice in the table, with 10 and later 99; the first row wins.
  EXPECT_EQ(ns_ad::ad_reward_data_mgr::instance().get_item(2)->value(), 10);
  EXPECT_EQ(ns_ad::ad_reward_data_mgr::instance().get_item(-1), nullptr);
  const lib_network::packet empty = {"0", "end"};
  int at = 0;
  // A table with no rows is reported as 0.
  EXPECT_EQ(ns_ad::ad_connect_mgr::instance().reward_standard_retrieve(&empty, at), 0);
}

TEST_F(ads, a_watch_is_refused_when_the_day_is_used_up_or_the_cooldown_runs) {
  struct row {
    int32_t count;
    int32_t cooldown;
    bool allowed;
    const char* toast;
  };
  // This build offers no advertisements: the cooldown toast uses the gift wording.
  // The allowed case first: a toast shown earlier would still stand.
  const row rows[] = {{2, 0, true, nullptr},
                      {5, 0, false, "AD_WATCH_FULL"},
                      {2, 1, false, "AD_ERROR_COOLTIME_STEAM"},
                      {-1, 0, false, "AD_WATCH_FULL"}};
  // With rewards for 1 to 5, a count of 5 asks for watch 6 and a count of -1 asks for watch 0.
  // Neither has a reward, so both read as a full day.
  for (const row& r : rows) {
    set_state(r.count, r.cooldown);
    EXPECT_EQ(ad().check_watch_enable(), r.allowed) << r.count << " " << r.cooldown;
    EXPECT_EQ(toast(), r.toast ? text(r.toast) : std::string()) << r.count;
  }
}

TEST_F(ads, without_a_provider_a_watch_pays_at_once_with_one_request) {
  ASSERT_EQ(ad().init(), 1);
  EXPECT_EQ(ad().init(), 0);
  set_state(2, 0);
  EXPECT_TRUE(ad().ad_watch_start(ad_enum::NORMAL, true));
  // The watch has opened and closed inside the call, while its request is still waiting for an
  // answer, which is why the busy indicator is visible.
  EXPECT_EQ(ad().showing_ad_type(), ad_enum::NONE);
  EXPECT_TRUE(is_loading_visible());
  EXPECT_FALSE(ad().ad_watch_start(ad_enum::NONE, true));
  drain();
  // Runs past the fallback second, to show that the timer adds no second request.
  step(90);
  EXPECT_EQ(sent("ad_watch3_req").size(), 1u);
  // The answer: the third watch made, a 90 s cooldown, the mail count and the success popup.
  EXPECT_FALSE(is_loading_visible());
  EXPECT_EQ(ns_ad::ad_info_mgr::instance().watch_count(), 3);
  // The bound lies below 90 because the steps above have already used up part of the cooldown.
  EXPECT_GT(cooltimes().remain_sec_watch(), 80);
  EXPECT_EQ(sent("message_box_count_get_req").size(), 1u);
  ns_popup::popup* common = mgr().get_item(index::COMMON_POPUP);
  ASSERT_NE(common, nullptr);
  const std::string reward =
      ns_reward::util_str().str_reward(ns_ad::ad_reward_data_mgr::instance().get_item(3).get(), true);
  // An empty string is found in every text, so without this check the search below would prove
  // nothing.
  ASSERT_FALSE(reward.empty());
  EXPECT_NE(common->owner()->find_child("txt_desc")->get_component<engine::text>()->get_text().find(reward),
            std::string::npos);
}

TEST_F(ads, the_fallback_pays_a_watch_still_loading_and_a_late_close_sends_nothing_more) {
  install_first_provider();
  set_state(0, 0);
  EXPECT_TRUE(ad().ad_watch_start(ad_enum::NORMAL, true));
  // The idle provider takes the watch by starting a load, so the watch stays open with no video
  // playing yet.
  EXPECT_EQ(provider_.load_count(), 1);
  EXPECT_EQ(ad().showing_ad_type(), ad_enum::NORMAL);
  EXPECT_FALSE(ad().ad_watch_start(ad_enum::NORMAL, true));  // one watch at a time
  step(75);  // past the fallback second
  EXPECT_EQ(ad().showing_ad_type(), ad_enum::NONE);
  drain();
  EXPECT_EQ(sent("ad_watch3_req").size(), 1u);
  // The video arrives late, plays and closes: no watch is open, nothing is sent.
  provider_.fire_loaded();
  // Paying by timer left the provider in RESERVED, so the late video still goes through READY to
  // PLAYING.
  EXPECT_EQ(provider_.show_count(), 1);
  provider_.fire_closed();
  drain();
  EXPECT_EQ(sent("ad_watch3_req").size(), 1u);
  // Closing a playing video brings the provider back to IDLE, ready to load for another watch.
  EXPECT_EQ(ns_ad::fb_ads_mgr::instance()->current_state(), ns_ad::fb_ads_mgr::state::IDLE);
}

TEST_F(ads, a_failed_load_ends_the_watch_unpaid_and_the_provider_stays_unusable) {
  install_first_provider();
  set_state(0, 0);
  EXPECT_TRUE(ad().ad_watch_start(ad_enum::NORMAL, true));
  // The failure arrives while the watch is open and the fallback timer is running.
  provider_.fire_failed("no fill");
  EXPECT_EQ(ad().showing_ad_type(), ad_enum::NONE);
  EXPECT_FALSE(ad().is_fb_ads_enable());
  // Long enough for the fallback to have paid if it had not been stopped.
  step(75);
  drain();
  EXPECT_TRUE(sent("ad_watch3_req").empty());
  // The next watch, with no usable provider, pays at once.
  EXPECT_TRUE(ad().ad_watch_start(ad_enum::NORMAL, true));
  // No step comes before this, so the request cannot stem from the fallback timer.
  drain();
  EXPECT_EQ(sent("ad_watch3_req").size(), 1u);
}

TEST_F(ads, the_second_provider_pays_at_once_when_not_ready_and_still_plays_once_ready) {
  engine::create_object("contents_forever")->set_tag(tag_enum::CONTENTS_FOREVER);
  engine::set_rewarded_video_provider(engine::rewarded_video::kind::SECOND, &provider_);
  ASSERT_EQ(ad().init(), 1);
  ASSERT_TRUE(ad().is_video_ads_enable());
  set_state(0, 0);
  EXPECT_TRUE(ad().ad_watch_start(ad_enum::NORMAL, true));
  // The provider has no video ready and answers false, so the watch is paid and closed within the
  // call, while the provider stays in RESERVED.
  EXPECT_EQ(ad().showing_ad_type(), ad_enum::NONE);
  drain();
  EXPECT_EQ(sent("ad_watch3_req").size(), 1u);
  provider_.fire_loaded();  // ready now: the reserved video plays
  EXPECT_EQ(provider_.show_count(), 1);
  provider_.fire_finished(engine::rewarded_video::FINISH_COMPLETED);
  drain();
  // Still one request: the completed video finds no open watch to pay.
  EXPECT_EQ(sent("ad_watch3_req").size(), 1u);
  EXPECT_EQ(ns_ad::video_ads_mgr::instance()->current_state(), ns_ad::video_ads_mgr::state::IDLE);
  // A ready video that fails while playing pays the watch, reports and leaves the provider unusable.
  set_state(0, 0);
  // A ready video makes show_ad play at once, so this time the watch stays open.
  provider_.set_ready(true);
  EXPECT_TRUE(ad().ad_watch_start(ad_enum::NORMAL, true));
  EXPECT_EQ(ad().showing_ad_type(), ad_enum::NORMAL);
  provider_.fire_finished(engine::rewarded_video::FINISH_FAILED);
  EXPECT_FALSE(ad().is_video_ads_enable());
  drain();
  // The count covers the whole test: one request from the first watch and one from this failure.
  EXPECT_EQ(sent("ad_watch3_req").size(), 2u);
  ASSERT_FALSE(sent("debug_log_req").empty());
  // Searching backwards from position 0 can match just at the start, so this tests for the prefix.
  EXPECT_EQ(value(sent("debug_log_req").back(), "str").rfind("video_ads fail. ", 0), 0u);
}

TEST_F(ads, a_failed_refresh_answer_changes_nothing) {
  set_state(2, 40);
  cooltimes().set_remain_sec_reset(500);
  int raised = 0;
  subscription sub = ad().event_refresh.connect([&raised] { ++raised; });
  // Two forms of failure: a full-length answer whose second field is 0, and an answer cut off
  // after its first field.
  for (const lib_network::packet& fields : {lib_network::packet{"0", "0", "-1", "-1", "-1"}, lib_network::packet{"0"}})
    ns_ad::ad_connect_mgr::instance().onRefreshAns(&fields);
  EXPECT_EQ(ns_ad::ad_info_mgr::instance().watch_count(), 2);
  EXPECT_EQ(cooltimes().remain_sec_watch(), 40);
  EXPECT_EQ(cooltimes().remain_sec_reset(), 500);
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(ad().did_watch_full());
  // A good answer sets all three and starts the countdowns.
  script("ad_refresh_req", "0|1|4|0|100");
  // True means that the request went out; the values change once drain delivers the answer.
  ASSERT_TRUE(ns_ad::ad_connect_mgr::instance().refresh());
  EXPECT_FALSE(is_loading_visible());
  drain();
  // From the scripted answer: 4 watches made, a cooldown of 0 and 100 seconds to the reset.
  EXPECT_EQ(ns_ad::ad_info_mgr::instance().watch_count(), 4);
  // One good answer raises the event once, although it sets three values.
  EXPECT_EQ(raised, 1);
  step(70);
  // More than a second of steps has passed, so a running countdown must be below its starting
  // value.
  EXPECT_LT(cooltimes().remain_sec_reset(), 100);
}

TEST_F(ads, a_refused_watch_leaves_no_busy_indicator) {
  // With the session in error the request cannot be sent, so no answer would come to clear a busy
  // indicator.
  link_.session().set_error();
  EXPECT_FALSE(ns_ad::ad_connect_mgr::instance().watch());
  EXPECT_FALSE(is_loading_visible());
}

TEST_F(ads, the_overview_checks_the_watches_made_and_counts_the_cooldown_on_its_button) {
  script("ad_refresh_req", "0|1|2|90|3725");
  // Opening the popup sends the refresh from set_info, which gets the scripted answer: 2 watches
  // made, 90 seconds of cooldown and 3725 until the reset.
  ASSERT_TRUE(mgr().show(index::AD_OVERVIEW, nullptr));
  step(3);
  drain();
  ns_popup::popup* popup = mgr().get_item(index::AD_OVERVIEW);
  ASSERT_NE(popup, nullptr);
  auto* rows = popup->owner()->find_child("list")->get_component<ns_ad::overview::list>();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->data_count(), 5);
  const std::string taken = "(" + text("TAKEN") + ")";
  for (int k = 0; k < 5; ++k) {
    const ns_ad::overview::item* row = rows->GetItemType(k);
    ASSERT_NE(row, nullptr) << k;
    // The index starts at 0 and watch numbers at 1, so with 2 watches made the rows 0 and 1 are
    // the taken ones.
    const bool is_taken = k < 2;
    EXPECT_EQ(row->owner()->find_child("img_check")->active_self(), is_taken) << k;
    // The label is searched, not compared whole, because its wording comes from the language
    // table.
    const std::string count = row->owner()->find_child("txt_count")->get_component<engine::text>()->get_text();
    EXPECT_EQ(count.find(taken) != std::string::npos, is_taken) << count;
    EXPECT_NE(count.find(std::to_string(k + 1)), std::string::npos) << count;
  }
  // Index 4 is watch 5, whose table row has the value 20.
  EXPECT_EQ(rows->GetItemType(4)->owner()->find_child("txt_reward_value")->get_component<engine::text>()->get_text(),
            "x20");
  engine::game_object* btn = popup->owner()->find_child("btn_ad");
  auto label = [btn] { return btn->find_child("txt")->get_component<engine::text>()->get_text(); };
  EXPECT_TRUE(btn->active_self());
  // The 90 seconds of cooldown appear as minutes and seconds.
  EXPECT_EQ(label(), "01:30");
  EXPECT_EQ(popup->owner()->find_child("txt_title")->get_component<engine::text>()->get_text(),
            text("AD_OVERVIEW_TITLE2"));
  EXPECT_TRUE(popup->owner()->find_child("txt_help")->active_self());
  // The cooldown over, the gift wording returns; the last watch hides the button.
  cooltimes().set_remain_sec_watch(0);
  // Setting the countdown is enough to redraw the label: its event calls refresh_btn with the new
  // value.
  EXPECT_EQ(label(), text("REWARD_TAKE"));
  // A count of 5 leaves no reward for watch 6, and the dispatch below makes the popup look at the
  // count again.
  ns_ad::ad_info_mgr::instance().set_watch_count(5);
  ad().dispatch_refresh();
  EXPECT_FALSE(btn->active_self());
  // A value below 1 reaches refresh_help through the reset event and hides the line.
  cooltimes().set_remain_sec_reset(-1);
  EXPECT_FALSE(popup->owner()->find_child("txt_help")->active_self());
}

}  // namespace
