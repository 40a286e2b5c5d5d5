/*
 * Drives the select, result, reward standard and reward take popups against a scripted server, and
 * checks what they show, refuse and send. A test that needs a period state gets it from an answer
 * scripted before the popup opens, or sets it directly with set_period. Showing a popup may send
 * requests at once, while the answers come in only through drain and further steps, so the order
 * of script, show, step and drain matters. A refused showing is seen as a null pointer from
 * opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arena/dark_eye/dark_eye_test_fixture.h"
#include "arena/dark_eye/screens/dark_eye_result.h"
#include "arena/dark_eye/screens/dark_eye_reward_standard.h"
#include "arena/dark_eye/screens/dark_eye_reward_take_confirm.h"
#include "arena/dark_eye/screens/dark_eye_select.h"
#include "arena/dark_eye/screens/dark_eye_templates.h"
#include "frame/lang_mgr.h"
#include "frame/scene_links.h"
#include "goods/text_fill.h"
#include "parties/party_test_support.h"

namespace dark_eye_test {
namespace {

using ns_dark_eye::select::dark_eye_select;
using popup_test::index;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

class dark_eye_popups : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    ns_dark_eye::register_dark_eye_templates();
    party_test::set_up_parties();
    party_test::own(3);
    // start_game turns down a stage whose party is empty, so the stage that is started below needs
    // at least one member.
    party_test::fill_party(S::DARK_EYE_STAR_STONE, 0, {3});
    // The scene names, as the composition joins them.
    ns_scene::scene_links::instance().battle_scene_table_name = [](int in_scene) { return dark_eyes().str_name(in_scene); };
  }
  // The name hook sits in a singleton that outlives the test, so it is cleared here. The rest
  // comes down in the reverse order of SetUp, the base fixture last.
  void TearDown() override {
    ns_scene::scene_links::instance().battle_scene_table_name = nullptr;
    party_test::tear_down_parties();
    fixture::TearDown();
  }
  // Opened with the state answer "play stage, best, taken, period seconds", taken in half a second later.
  dark_eye_select* open_ready(int32_t in_scene, const std::string& in_period) {
    devserver::scripted_answer answer;
    // in_period brings four fields of its own: "24|41|0|3600" gives "0|1|24|41|0|3600|86400|end",
    // which is play stage 24, a best of 41 seconds, reward not taken and 3600 seconds left.
    answer.body = "0|1|" + in_period + "|86400|end";
    // Scripted before the showing, because set_info sends its requests while the popup opens.
    link.server->script("dark_eye_info_get_req", answer);
    show(index::DARK_EYE_SELECT, {in_scene});
    step(12);
    drain();
    step(36);
    return dynamic_cast<dark_eye_select*>(mgr().get_item(index::DARK_EYE_SELECT));
  }
  // Null when set_info refused the parameters, since the popup is then not shown, and also when
  // the popup is of another type. The tests use the null to check refusals.
  template <class T>
  T* opened(index in_index, std::vector<std::any> in_params) {
    show(in_index, std::move(in_params));
    step(12);
    return mgr().is_show(in_index) ? dynamic_cast<T*>(mgr().get_item(in_index)) : nullptr;
  }
  // The shown common popup's text, then the popup closed.
  std::string common_popup_text() {
    // The two bracketed answers keep "no popup" and "popup without its text widget" apart in a
    // failure message. Closing the popup afterwards means the next call can't read the text of an
    // earlier refusal.
    if (!common_popup_shown()) return "<none>";
    engine::game_object* desc = mgr().get_item(index::COMMON_POPUP)->owner()->find_child("txt_desc");
    const std::string text = desc ? desc->get_component<engine::text>()->get_text() : "<no text>";
    mgr().hide(index::COMMON_POPUP, false);
    step(3);
    return text;
  }
  static ns_dark_eye::select::scene::list* stage_list(dark_eye_select* in_popup) {
    return in_popup->owner()->find_child("contents")->find_child("list")->get_component<ns_dark_eye::select::scene::list>();
  }
  bool loaded(const std::string& in_name) const { return std::find(loads.begin(), loads.end(), in_name) != loads.end(); }
};

// With -1 the popup has no stage of its own and falls back to the play stage, which it learns from
// the answer: 24 here, the value of DARK_EYE_STAR_STONE. The requests must go out in the order in
// which set_info sends them.
TEST_F(dark_eye_popups, opened_with_minus_one_it_views_the_periods_play_stage_and_covers_the_others) {
  dark_eye_select* popup = open_ready(-1, "24|41|0|3600");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(names_sent(), (std::vector<std::string>{"dark_eye_get_req", "dark_eye_info_get_req"}));
  EXPECT_TRUE(popup->is_info_packet_receive());
  EXPECT_EQ(popup->get_scene_index(), S::DARK_EYE_STAR_STONE);
  ns_dark_eye::select::scene::list* rows = stage_list(popup);
  EXPECT_EQ(rows->scene_list(), (std::vector<int32_t>{22, 23, 24, 25}));
  std::vector<int32_t> covered;
  for (int32_t scene : rows->scene_list())
    if (rows->get_item(scene)->is_covered()) covered.push_back(scene);
  // Stage 24 is the only row left open.
  EXPECT_EQ(covered, (std::vector<int32_t>{22, 23, 25}));
}

// Walks through the refusals of start_game on one popup, then lets a start pass. Only the period
// state changes between the later steps, so each refusal can be put down to one cause.
TEST_F(dark_eye_popups, a_start_needs_the_state_answer_the_periods_stage_its_time_and_an_untaken_reward) {
  show(index::DARK_EYE_SELECT, {int32_t{S::DARK_EYE_STAR_STONE}});
  step(12);
  auto* early = dynamic_cast<dark_eye_select*>(mgr().get_item(index::DARK_EYE_SELECT));
  ASSERT_NE(early, nullptr);
  // The frames have been stepped but nothing drained, so the answer is still out and the start is
  // refused without a popup.
  EXPECT_FALSE(early->start_game(S::DARK_EYE_STAR_STONE, false)) << "before the answer";
  EXPECT_FALSE(common_popup_shown());
  mgr().hide(index::DARK_EYE_SELECT, false);
  // Takes in the answers of the first showing, so that they don't arrive during the second one.
  drain();

  dark_eye_select* popup = open_ready(S::DARK_EYE_RUBY, "24|41|0|3600");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->start_game(S::DARK_EYE_RUBY, false));
  const std::string playing = common_popup_text();
  // A find result of 0 means the help text is a prefix; the name of the stage being played follows
  // after the blank line.
  EXPECT_EQ(playing.find(text_of("DARK_EYE_HELP_2") + "\n\n"), 0u) << playing;
  EXPECT_NE(playing.find(dark_eyes().str_name(S::DARK_EYE_STAR_STONE)), std::string::npos) << playing;
  // Zero seconds left on the right stage: check_period gets past the stage comparison and stops at
  // the time.
  set_period(S::DARK_EYE_STAR_STONE, 41, false, 0);
  EXPECT_FALSE(popup->start_game(S::DARK_EYE_STAR_STONE, false)) << "the period ran out";
  EXPECT_EQ(common_popup_text(), "<none>") << "a red notice, no popup";
  // The taken reward is tested before the stage and the time, so it answers with its own popup.
  set_period(S::DARK_EYE_STAR_STONE, 41, true);
  EXPECT_FALSE(popup->start_game(S::DARK_EYE_STAR_STONE, false));
  EXPECT_EQ(common_popup_text(), text_of("ERROR_ALREADY_COMPLETE"));
  // None of the refused starts may have begun a scene change.
  EXPECT_FALSE(loaded("loading"));

  set_period(S::DARK_EYE_STAR_STONE, 41);
  // The forced start skips the party warning alone; the period and the empty party are still
  // checked.
  const bool started = popup->start_game(S::DARK_EYE_STAR_STONE, true);
  EXPECT_TRUE(started) << "no payment, no inventory check; " << common_popup_text();
  step(60);
  EXPECT_TRUE(loaded("dark_eye"));
}

// A clear time of -1 and a best of -1 both fall below 1 second, so both lines read "NONE".
TEST_F(dark_eye_popups, the_result_shows_a_failure_in_red_with_no_time_and_asks_the_state_again) {
  set_period(S::DARK_EYE_STAR_STONE, -1);
  auto* result = opened<ns_dark_eye::result::dark_eye_result>(index::DARK_EYE_RESULT, {int32_t{S::DARK_EYE_STAR_STONE}, -1});
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->txt_result()->get_text(), text_of("FAIL"));
  EXPECT_EQ(result->txt_result()->get_color().r, 1.0f);
  EXPECT_EQ(result->txt_result()->get_color().g, 0.0f);
  std::string clear = text_of("CLEAR_TIME");
  std::string best = text_of("BEST_TIME");
  ns_goods::fill_text(clear, "{0}", text_of("NONE"));
  ns_goods::fill_text(best, "{0}", text_of("NONE"));
  EXPECT_EQ(result->txt_desc()->get_text(), clear + "\n" + best);
  EXPECT_EQ(ns_dark_eye::result::dark_eye_result::str_sec(41), "41" + text_of("TIME_SEC_BRIEF"));
  drain();
  EXPECT_EQ(sent("dark_eye_info_get_req").size(), 1u);
  mgr().hide(index::DARK_EYE_RESULT, false);
  step(3);
  // One parameter is fewer than PARAM_COUNT, so set_info refuses. The earlier showing is hidden
  // first, otherwise opened would find the popup still up.
  EXPECT_EQ(opened<ns_dark_eye::result::dark_eye_result>(index::DARK_EYE_RESULT, {int32_t{S::DARK_EYE_STAR_STONE}}), nullptr)
      << "two parameters";
}

TEST_F(dark_eye_popups, the_reward_standard_lists_ten_tiers_ending_with_the_basic_reward) {
  using ns_dark_eye::reward_standard::dark_eye_reward_standard;
  auto* popup = opened<dark_eye_reward_standard>(index::DARK_EYE_REWARD_STANDARD, {int32_t{S::DARK_EYE_RUBY}});
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->get_list()->data_count(), 10);
  const auto last = popup->get_list()->GetDataType(9);
  // Index 9 is the last of the rows for tiers 0 to 9, the one without a time bound.
  EXPECT_EQ(last->reward_data_->value(), 1);
  EXPECT_EQ(ns_dark_eye::reward_standard::item::str_time(9), text_of("BASIC_REWARD"));
  EXPECT_NE(ns_dark_eye::reward_standard::item::str_time(0).find("40"), std::string::npos);
  EXPECT_EQ(ns_dark_eye::reward_standard::item::str_time(-1), "");
}

// The level rises only for a best time in tier 0, whose bound is 40 seconds: level 2 becomes 3 at
// 40 seconds and stays 2 at 41.
TEST_F(dark_eye_popups, a_tier_zero_best_takes_the_reward_one_level_up_and_41_seconds_keeps_the_level) {
  using ns_dark_eye::dark_eye_reward_take_confirm;
  state().load_from_server(S::DARK_EYE_STAR_STONE, 2);
  for (const auto& [best, lv] : std::vector<std::pair<int32_t, int32_t>>{{40, 3}, {41, 2}}) {
    set_period(S::DARK_EYE_STAR_STONE, best);
    EXPECT_EQ(dark_eye_reward_take_confirm::lv_to_take(S::DARK_EYE_STAR_STONE), lv) << best << " s";
  }
  // The loop ended with a best of 41 seconds, so the take below sends level 2 and the tier 1
  // reward.
  auto* confirm = opened<dark_eye_reward_take_confirm>(index::DARK_EYE_REWARD_TAKE_CONFIRM, {});
  ASSERT_NE(confirm, nullptr);
  confirm->onRewardTakeClick();
  drain();
  EXPECT_EQ(value("dark_eye_reward_take_req", "lv"), "2");
  EXPECT_EQ(value("dark_eye_reward_take_req", "reward_value"), "170") << "tier 1";
  set_period(S::DARK_EYE_STAR_STONE, 41, true);
  EXPECT_EQ(opened<dark_eye_reward_take_confirm>(index::DARK_EYE_REWARD_TAKE_CONFIRM, {}), nullptr) << "taken";
}

}  // namespace
}  // namespace dark_eye_test
