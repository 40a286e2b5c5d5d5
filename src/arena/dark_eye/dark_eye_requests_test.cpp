/*
 * Drives the dark eye requests through the fixture's server and checks three things: the form that
 * went out, the state after the answer, and the errors or popups that follow. Answers are either
 * produced by draining the sent requests or handed straight to a handler as a text body. In these
 * bodies the row's fields follow the leading numbers, split by bars, and end marks the close. The
 * steps within a test build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/dark_eye/dark_eye_test_fixture.h"
#include "frame/timer_enum.h"
#include "frame/timer.h"
#include "goods/reward_templates.h"

namespace dark_eye_test {
namespace {

using C = ns_dark_eye::dark_eye_connect_mgr;
using popup_test::index;

class dark_eye_requests : public fixture {
 protected:
  // Reports one result; the sent clear seconds ("" when none went out) and whether it was accepted.
  std::pair<std::string, bool> report(int32_t in_scene, int32_t in_sec) {
    // The number of forms sent so far is also the index of the next one, so a form that this call
    // sends is found at that position, and an unchanged count means nothing went out.
    const size_t before = sent("dark_eye_result_req").size();
    const bool accepted = connect().set_result(in_scene, in_sec);
    drain();
    const auto forms = sent("dark_eye_result_req");
    return {forms.size() > before ? value("dark_eye_result_req", "clear_sec", before) : "", accepted};
  }
  // The popup is looked for only after three steps, so a negative answer covers those steps too
  // and not just the moment of the call.
  bool result_shown() {
    step(3);
    return mgr().is_show(index::DARK_EYE_RESULT);
  }
};

TEST_F(dark_eye_requests, the_first_report_goes_out_even_as_a_failure_and_later_only_faster_clears_do) {
  // Nothing has fixed a play stage yet, so even a failure (-1) is sent; the answer then sets the
  // play stage to scene 24.
  EXPECT_EQ(report(S::DARK_EYE_STAR_STONE, -1), std::make_pair(std::string("-1"), true)) << "fixes the play stage";
  EXPECT_EQ(state().play_scene_index(), S::DARK_EYE_STAR_STONE) << "the answer's row";
  EXPECT_EQ(sent("dark_eye_result_req").front(), (test_support::sent_form{{"uid", test_support::request_session::UID},
                                                                          {"idx", "24"},
                                                                          {"clear_sec", "-1"},
                                                                          {"db_idx", "7"}}));
  struct row {
    int32_t scene;
    int32_t sec;
    std::string sent;
    bool accepted;
  };
  // The rows run in order against the same state. 60 becomes the best time, so a second 60 is
  // accepted but not sent, while 59 beats it and is. The last two are refused because scene 24 is
  // already the play stage.
  const std::vector<row> rows = {
      {S::DARK_EYE_STAR_STONE, -1, "", true},    // a second failure: shown, not sent
      {S::DARK_EYE_STAR_STONE, 60, "60", true},  // no best time yet
      {S::DARK_EYE_STAR_STONE, 60, "", true},    // equal to the best
      {S::DARK_EYE_STAR_STONE, 59, "59", true},  // one second faster
      {S::DARK_EYE_RUBY, 30, "", false},         // another stage than the play stage
      {S::DUNGEON_BOSS, 30, "", false},
  };
  for (const row& r : rows) EXPECT_EQ(report(r.scene, r.sec), std::make_pair(r.sent, r.accepted)) << r.sec;
  EXPECT_EQ(state().clear_sec(), 59);
  // Even 20 s, well below the best of 59, is refused once the reward is taken.
  state().set_did_reward_take(true);
  EXPECT_EQ(report(S::DARK_EYE_STAR_STONE, 20), std::make_pair(std::string(), false)) << "after the take";
}

TEST_F(dark_eye_requests, a_result_answer_without_its_row_changes_nothing_and_opens_no_popup) {
  set_period(S::DARK_EYE_RUBY, 70);
  // The first body has no fields at all, the second a single field without the end mark. Neither
  // may touch the best time of 70.
  deliver_dark_eye<&C::onResultAns>("0|1|end");
  deliver_dark_eye<&C::onResultAns>("0|1|25");
  EXPECT_EQ(state().clear_sec(), 70);
  EXPECT_FALSE(result_shown());
  // A second number of 3 in place of 1 is reported as an error under the request's name.
  deliver_dark_eye<&C::onResultAns>("0|3");
  EXPECT_EQ(errors(), std::vector<std::string>{"dark_eye_result"});
}

TEST_F(dark_eye_requests, the_levels_are_asked_once_a_login_and_rows_of_another_width_are_skipped) {
  EXPECT_TRUE(connect().dark_eye_get());
  drain();
  EXPECT_FALSE(connect().dark_eye_get()) << "answered in this login";
  EXPECT_EQ(sent("dark_eye_get_req").size(), 1u);
  EXPECT_EQ(state().get_lv(S::DARK_EYE_STAR_STONE), 1) << "the fixture's levels";
  // The fields are read in pairs of scene and level: 24 gets level 3, 25 keeps 1 because level 0
  // is ignored, and scene 7 has no record to change.
  deliver_dark_eye<&C::onDarkEyeGetAns>("0|1|24|3|25|0|7|5|end");
  EXPECT_EQ((std::vector<int32_t>{state().get_lv(24), state().get_lv(25)}), (std::vector<int32_t>{3, 1}));
  // Three fields do not divide into pairs, so the whole list is dropped, including the complete
  // pair 24 and 5 at its front.
  deliver_dark_eye<&C::onDarkEyeGetAns>("0|1|24|5|25|end");
  EXPECT_EQ(state().get_lv(24), 3) << "a list of another width is no list of levels";
  // The reset also clears the flag that the levels were received, which is why the request is
  // allowed again below.
  state().reset();  // the logout
  EXPECT_EQ(state().get_lv(24), 1);
  EXPECT_TRUE(connect().dark_eye_get());
}

TEST_F(dark_eye_requests, the_state_answer_fills_the_period_and_starts_both_countdowns_and_a_short_row_is_an_error) {
  int received = 0;
  subscription on_info = dark_eyes().event_info_packet_receive.connect([&] { ++received; });
  // The five fields are play scene 24, best time 41, reward not taken, 120 s left in the period
  // and 3600 s until the reset.
  deliver_dark_eye<&C::onInfoGetAns>("0|1|24|41|0|120|3600|end");
  EXPECT_EQ((std::vector<int32_t>{state().play_scene_index(), state().clear_sec()}), (std::vector<int32_t>{24, 41}));
  ns_dark_eye::dark_eye_cooltime_mgr& countdowns = ns_dark_eye::dark_eye_cooltime_mgr::instance();
  EXPECT_EQ((std::vector<int32_t>{countdowns.remain_sec_period(), countdowns.remain_sec_reset()}),
            (std::vector<int32_t>{120, 3600}));
  ns_timer::timer* timers = ns_timer::timer::instance();
  ASSERT_NE(timers, nullptr);
  EXPECT_TRUE(timers->is_exist(ns_timer::timer_enum::DARK_EYE_PERIOD_COOLTIME));
  EXPECT_TRUE(timers->is_exist(ns_timer::timer_enum::DARK_EYE_RESET_COOLTIME));
  EXPECT_EQ(received, 1);
  countdowns.stop_timer();
  EXPECT_EQ(countdowns.remain_sec_period(), -1);

  // Three fields instead of five, then none. Both are refused before anything is stored, so scene
  // 24 stays, the event count stays at 1 and each body leaves its own error.
  deliver_dark_eye<&C::onInfoGetAns>("0|1|25|30|1|end");
  deliver_dark_eye<&C::onInfoGetAns>("0|1|end");
  EXPECT_EQ(state().play_scene_index(), 24) << "nothing applied";
  EXPECT_EQ(received, 1);
  EXPECT_EQ(errors(), (std::vector<std::string>{"dark_eye_info_get", "dark_eye_info_get"}));
}

TEST_F(dark_eye_requests, a_taken_reward_stores_the_level_sent_refetches_its_goods_and_shows_the_reward) {
  ns_reward::register_reward_popup_templates();
  // A best time of 40 s is tier 0, which pays 200 for this stage; that is the reward_value
  // expected in the form.
  set_period(S::DARK_EYE_STAR_STONE, 40);
  int takes = 0;
  subscription on_take = dark_eyes().event_reward_take_succ.connect([&] { ++takes; });
  EXPECT_FALSE(connect().reward_take(S::DARK_EYE_STAR_STONE, 0, dark_eyes().calc_reward(24))) << "level 0";
  // Tier 10 gives a reward object with amount 0, not null, so this covers the check on the amount.
  EXPECT_FALSE(connect().reward_take(S::DARK_EYE_STAR_STONE, 2, dark_eyes().calc_reward(24, 10))) << "amount 0";
  ASSERT_TRUE(connect().reward_take(S::DARK_EYE_STAR_STONE, 2, dark_eyes().calc_reward(24)));
  drain();
  // The first form on record is that of the accepted take, which shows that the two refused calls
  // sent nothing.
  EXPECT_EQ(sent("dark_eye_reward_take_req").front(),
            (test_support::sent_form{{"uid", test_support::request_session::UID},
                                     {"idx", "24"},
                                     {"lv", "2"},
                                     {"reward_type", "0"},
                                     {"reward_index", "1"},
                                     {"reward_value", "200"},
                                     {"db_idx", "7"}}));
  EXPECT_EQ(takes, 1);
  EXPECT_TRUE(state().did_reward_take());
  EXPECT_EQ(state().get_lv(S::DARK_EYE_STAR_STONE), 2);
  EXPECT_EQ(value("goods_each_get2_req", "type"), "0");
  step(3);
  EXPECT_TRUE(mgr().is_show(index::REWARD_TAKE_RESULT_SINGLE));
  EXPECT_EQ(connect().reward_take_reserved_reward_data(), nullptr);
  // The first answer used up the reserved reward, so a second success answer has nothing to pay
  // out and is reported.
  deliver_dark_eye<&C::onRewardTakeAns>("0|1");
  EXPECT_EQ(errors(), std::vector<std::string>{"dark_eye_reward_take. data"}) << "no take reserved";
}

}  // namespace
}  // namespace dark_eye_test
