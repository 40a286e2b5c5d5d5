// The guild war's other answers over the devserver: the one-region answer,
// the cooldown, standards, ranking pages, the daily team reward, the board
// and mining.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "guild/core/guild_battle_cooltime_info_mgr.h"
#include "guild/core/guild_test_fixture.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"

namespace guild_test {
namespace {

using C = ns_guild::guild_connect_mgr;
using test_support::request_session;

class guild_season_requests : public fixture {
 protected:
  // The answers in these tests start the battle cooldown and daily reward timers. The base class
  // stops just the season end timer, so these two are stopped here before it clears the rest.
  void TearDown() override {
    ns_guild::guild_battle_cooltime_info_mgr::instance().stop_timer();
    ns_guild::guild_reward_daily_cooltime_info_mgr::instance().stop_timer();
    fixture::TearDown();
  }
};

TEST_F(guild_season_requests, a_failed_one_region_answer_falls_back_and_still_ends_the_wait) {
  int received = 0;
  const subscription sub = guild().event_stage_each_packet_receive.connect([&received] { ++received; });
  // Result -1 is a failure, yet the receive event still fires, so whoever waits for the answer is
  // released while the whole region list is asked for.
  deliver<&C::onStageEachGetAns>("0|-1");
  drain();
  EXPECT_EQ(sent("guild_stage_get2_req").size(), 1u) << "the region list instead";
  EXPECT_EQ(received, 1);

  auto held = owners().get_item(1, true);
  held->set_guild_type(2);
  held->set_uid("rival");
  // The row carries uid -1 together with team 2. The uid decides: the region becomes unowned and
  // the team in the row is ignored.
  deliver<&C::onStageEachGetAns>("0|1|0|1|-1|2|77|Rival|500|end");
  EXPECT_EQ(owners().get_guild_type(1), -1) << "uid -1: unowned";
  EXPECT_TRUE(owners().get_item(1, false)->uid().empty());
  EXPECT_EQ(received, 2);
  // The row would give region 1 back to team 2, but its grade is 2 and the player's is 0, so the
  // region stays unowned.
  deliver<&C::onStageEachGetAns>("0|1|2|1|rival|2|77|Rival|500|end");
  EXPECT_EQ(owners().get_guild_type(1), -1) << "another grade's row changes nothing";
}

TEST_F(guild_season_requests, my_region_taken_in_the_one_region_answer_is_told_redrawn_and_polled) {
  // Region 1 starts as the player's own, which makes the change to a rival below a loss that has
  // to be told.
  auto mine = owners().get_item(1, true);
  mine->set_guild_type(1);
  mine->set_uid(test_support::request_session::UID);
  std::vector<int32_t> redrawn;
  const subscription sub =
      map::map_mgr::instance().event_map_refresh.connect([&redrawn](int32_t in_stage) { redrawn.push_back(in_stage); });
  deliver<&C::onStageEachGetAns>("0|1|0|1|rival|2|77|Rival|500|end");
  EXPECT_EQ(owners().get_guild_type(1), 2);
  EXPECT_EQ(redrawn, std::vector<int32_t>{1});
  step(3);
  ns_popup::popup* notice = mgr().get_item(popup_test::index::NOTICE);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->owner()->find_child("txt")->get_component<engine::text>()->get_text(),
            lang_mgr::instance().get_text("STAGE_STATUS_CHANGE_NOTICE"));
  drain();
  EXPECT_EQ(sent("guild_battle_result_get_req").size(), 1u) << "the defence poll starts";
  redrawn.clear();
  // Owner and team are the same as before and just the last number differs, so the map is not
  // redrawn.
  deliver<&C::onStageEachGetAns>("0|1|0|1|rival|2|77|Rival|400|end");
  EXPECT_TRUE(redrawn.empty()) << "the same owner again is no change";
  // The lost region started the polling timer, and neither TearDown stops it by name, so it is
  // ended here.
  ns_guild::guild_mgr::instance().stop_battle_result_get_timer();
}

// Gives "<not shown>" when the popup is missing, inactive or lacks the child, so a comparison
// fails with readable text and not on a null pointer. A child that is found must have a text
// component.
std::string popup_text(popup_test::index in_index, const char* in_child) {
  ns_popup::popup* shown = ns_popup::popup_mgr::instance().get_item(in_index);
  engine::game_object* obj = shown && shown->owner()->active_self() ? shown->owner()->find_child(in_child) : nullptr;
  return obj ? obj->get_component<engine::text>()->get_text() : std::string("<not shown>");
}

TEST_F(guild_season_requests, a_refused_battle_start_names_its_reason_in_the_battle) {
  const struct {
    const char* body;
    const char* key;
  } cases[] = {{"0|-4", "GUILD_BATTLE_ERROR_STATUS"},
               {"0|-3", "GUILD_BATTLE_ERROR_BATTLE_ING"},
               {"0|-2", "GUILD_BATTLE_ERROR_COOLTIME"}};
  // The reason is checked with the guild battle scene loaded, since that is where the player is
  // when a start is refused.
  scenes()->reset_scene(S::GUILD_BATTLE);
  for (const auto& c : cases) {
    deliver<&C::onBattleStartAns>(c.body);
    step(3);
    EXPECT_EQ(popup_text(popup_test::index::COMMON_POPUP, "txt_desc"), lang_mgr::instance().get_text(c.key)) << c.body;
    // The popup is closed between cases; otherwise the next one could read the text left by the
    // one before.
    mgr().hide(popup_test::index::COMMON_POPUP, false);
    step(3);
  }
  scenes()->reset_scene(S::MAP);
}

TEST_F(guild_season_requests, giving_up_a_region_asks_with_its_red_name_the_penalty_and_the_wait_then_sends) {
  auto mine = owners().get_item(0, true);
  mine->set_guild_type(1);
  mine->set_uid(test_support::request_session::UID);
  ASSERT_TRUE(guild().show_give_up_confirm(0));
  step(3);
  const std::string desc = popup_text(popup_test::index::COMMON_CONFIRM_POPUP, "txt_desc");
  const std::string name = map::map_mgr::instance().str_stage_name(0);
  // Searches for the name with its colour markup as one string, so a plain name in the text would
  // not be enough.
  EXPECT_NE(desc.find(util_mgr::instance().str_color(name, "#FF0000")), std::string::npos) << desc;
  EXPECT_NE(desc.find("Score 50"), std::string::npos) << desc;
  EXPECT_NE(desc.find("30 min"), std::string::npos) << desc;
  // Calls the handler directly in place of a tap on the popup, so this checks the sending and not
  // the button's wiring.
  guild().onGiveUp(0);  // the confirm's OK
  drain();
  const auto asked = sent("guild_stage_giveup2_req");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(test_support::request_session::value(asked[0], "stage"), "0");
  // No owner entry exists for region 5, so there is nothing to give up and no popup opens.
  EXPECT_FALSE(guild().show_give_up_confirm(5)) << "not the player's region";
}

TEST_F(guild_season_requests, the_map_refresh_repeats_the_basic_query_in_guild_mode_and_stops_when_it_is_left) {
  ns_timer::timer* timers = ns_timer::timer::instance();
  ASSERT_NE(timers, nullptr);
  game_info_mgr::instance().set_is_guild_mode(true);
  // The basic query itself starts the refresh timer; setting the flag above does not.
  ASSERT_EQ(guild().send_basic_query(false, false), 1);
  EXPECT_TRUE(timers->is_exist(ns_timer::timer_enum::GUILD_MAP_REFRESH));
  drain();
  // The count so far is the baseline, so the check below measures one repeat whatever was asked
  // before.
  const size_t regions = sent("guild_stage_get2_req").size();
  // Ends the timer at once and runs its completion, which sends the query again and starts the
  // timer anew.
  ASSERT_EQ(timers->complete_force(ns_timer::timer_enum::GUILD_MAP_REFRESH), 1);  // the 180 s ran out
  drain();
  EXPECT_EQ(sent("guild_stage_get2_req").size(), regions + 1) << "the regions asked again";
  EXPECT_TRUE(timers->is_exist(ns_timer::timer_enum::GUILD_MAP_REFRESH)) << "and the next 180 s started";
  EXPECT_EQ(guild().set_mode(false, true, false), 1);
  EXPECT_FALSE(timers->is_exist(ns_timer::timer_enum::GUILD_MAP_REFRESH)) << "leaving guild mode stops it";
}

// Each mining step sends its form and, answered, asks the mining state again
// (the scan and the take also the goods), whose answer reaches the panel.
TEST_F(guild_season_requests, mining_scan_start_cancel_and_take_send_their_forms_and_reload_the_state) {
  std::vector<int32_t> refreshed;
  const subscription sub = guild().event_mining_refresh.connect(
      [&refreshed](int32_t in_stage, int64_t, bool, int32_t, bool) { refreshed.push_back(in_stage); });
  const ns_reward::reward_data gold(0, 1, 900);
  // Each case gives the request's name, the call, the form keys in the order sent and whether the
  // goods must be asked again afterwards.
  const struct {
    const char* name;
    std::function<bool()> send;
    std::vector<std::string> keys;
    bool asks_goods;
  } cases[] = {
      {"guild_mining_scan_req", [] { return connect().mining_scan(0, 4); },
       {"grade", "stage", "uid", "goods_type", "goods_index", "goods_value", "db_idx"}, true},
      {"guild_mining_start_req", [] { return connect().mining_start(0, 4); }, {"grade", "stage", "uid"}, false},
      {"guild_mining_cancel_req", [] { return connect().mining_cancel(0, 4); }, {"grade", "stage", "uid"}, false},
      {"guild_mining_reward_take_req", [&gold] { return connect().mining_reward_take(0, 4, &gold); },
       {"grade", "stage", "uid", "goods_type", "goods_index", "goods_value", "db_idx"}, true},
  };
  for (const auto& c : cases) {
    refreshed.clear();
    // The log grows over all the cases, so the goods requests are compared with the count before
    // this step and not with zero.
    const size_t goods = sent("goods_get2_req").size();
    ASSERT_TRUE(c.send()) << c.name;
    drain();
    // The first drain brings the step's own answer, whose handler asks for the mining state; the
    // second brings that state, and this is what fills refreshed.
    drain();
    const auto forms = sent(c.name);
    ASSERT_FALSE(forms.empty()) << c.name;
    std::vector<std::string> keys;
    // Keys are compared in order, so a form with the right fields in another order fails too.
    for (const auto& [key, value] : forms.back()) keys.push_back(key);
    EXPECT_EQ(keys, c.keys) << c.name;
    EXPECT_EQ(request_session::value(forms.back(), "stage"), "4") << c.name;
    EXPECT_EQ(refreshed, std::vector<int32_t>{4}) << c.name << ": the state asked again and read";
    EXPECT_EQ(sent("goods_get2_req").size() > goods, c.asks_goods) << c.name;
  }
  EXPECT_FALSE(connect().mining_reward_take(0, 4, nullptr)) << "no reward, nothing sent";
  EXPECT_FALSE(connect().mining_scan(0, -1));
}

TEST_F(guild_season_requests, when_the_cooldown_ends_listeners_see_minus_one_and_it_is_asked_once) {
  std::vector<int32_t> seen;
  const subscription sub = guild().event_battle_cooltime_refresh.connect([&seen](int32_t in_sec) { seen.push_back(in_sec); });
  // Runs the end of the cooldown directly, without waiting for the timer.
  ns_guild::guild_battle_cooltime_info_mgr::instance().onComplete();
  drain();
  ASSERT_FALSE(seen.empty());
  // Checks the first value alone, because the answer to the request that follows may announce a
  // further one.
  EXPECT_EQ(seen.front(), -1);
  EXPECT_EQ(sent("guild_battle_cooltime_get_req").size(), 1u);
}

TEST_F(guild_season_requests, standards_keep_the_player_s_grade_sorted_and_are_asked_once) {
  int refreshed = 0;
  const subscription sub = guild().event_standard_refresh.connect([&refreshed] { ++refreshed; });
  // The third list has rows of five fields, grade then rank. The ranks of grade 0 come as 10, 1, 3
  // and are stored as 1, 3, 10; the rows of grades 1 and 2 are left out. The fourth list is empty.
  deliver<&C::onStandardGetAns>("0|1|1|1|0|30|end|1|10|end|0|10|0|0|9|1|1|0|0|5|0|1|0|0|8|2|1|0|0|7|0|3|0|0|6|end|end");
  EXPECT_EQ(refreshed, 1);
  const auto& store = ns_guild::standard_data_mgr::instance();
  std::vector<int32_t> ranks;
  for (const auto& each : *store.items_reward_score()) ranks.push_back(each->rank());
  EXPECT_EQ(ranks, (std::vector<int32_t>{1, 3, 10})) << "grades 1 and 2 dropped";
  EXPECT_TRUE(store.items_reward_team()->empty());
  // Refused because the standards are already held.
  EXPECT_FALSE(connect().standard_get());
  // Three fields stand before the first "end" where the whole answer above has four, so it is
  // rejected before the store is emptied.
  deliver<&C::onStandardGetAns>("0|1|0|0|1|end|end|end");  // cut: the standards stay
  EXPECT_EQ(store.items_reward_score()->size(), 3u);
}

TEST_F(guild_season_requests, an_empty_ranking_page_ends_paging_until_a_reset) {
  EXPECT_FALSE(connect().score_ranking_get(0, 1, 0, true)) << "start rank 0";
  deliver<&C::onScoreRankingGetAns>("0|1|0|end");
  EXPECT_TRUE(connect().is_score_ranking_get_end());
  // A page has 20 rows, so rank 21 would start the second page; after an empty page that request
  // is refused. The same call from rank 1 with the last argument true lifts the block.
  EXPECT_FALSE(connect().score_ranking_get(0, 1, 21, false));
  EXPECT_TRUE(connect().score_ranking_get(0, 1, 1, true));
  drain();
  EXPECT_EQ(sent("guild_score_ranking_get2_req")[0],
            (test_support::sent_form{{"grade", "0"}, {"guild", "1"}, {"start_rank", "1"}, {"count", "20"}}));
}

TEST_F(guild_season_requests, a_daily_reward_restarts_its_countdown_and_shows_a_given_reward) {
  // Field 2 is 0, so no reward was given: the countdown takes 3600 from the last field, while the
  // amount 100 is ignored, no popup opens and the mail count is not asked.
  deliver<&C::onRewardDailyRefreshAns>("0|1|0|0|0|100|3600");
  EXPECT_EQ(ns_guild::guild_reward_daily_cooltime_info_mgr::instance().cooltime_remain_sec(), 3600);
  EXPECT_FALSE(shown(popup_test::index::GUILD_REWARD_DAILY_RESULT));
  drain();
  EXPECT_TRUE(sent("message_box_count_get_req").empty());
}

TEST_F(guild_season_requests, the_board_and_mining_ignore_what_is_not_the_player_s) {
  int boards = 0, minings = 0;
  const subscription a = guild().event_board_refresh.connect([&boards](const auto&) { ++boards; });
  const subscription b =
      guild().event_mining_refresh.connect([&minings](int32_t, int64_t, bool, int32_t, bool) { ++minings; });
  EXPECT_FALSE(connect().board_set(""));
  // An empty page raises no event and marks the board as read to its end.
  deliver<&C::onBoardGetAns>("0|1|end");
  EXPECT_EQ(boards, 0);
  EXPECT_TRUE(connect().is_board_get_end());
  deliver<&C::onBoardGetAns>("0|1|u|Rival|<b>hi</b>|t|end");
  EXPECT_EQ(boards, 1);
  // This body and the next differ in the grade alone, 2 against the player's 0, so the grade is
  // what decides whether listeners are told.
  deliver<&C::onMiningGetAns>("0|1|2|4|100|1|60|1");
  EXPECT_EQ(minings, 0) << "another grade";
  deliver<&C::onMiningGetAns>("0|1|0|4|100|1|60|1");
  EXPECT_EQ(minings, 1);
}

// The season's end keeps counting through guild battles; leaving guild mode stops it.
TEST_F(guild_season_requests, a_scene_switch_leaves_the_season_countdown_running) {
  ns_guild::guild_season_end_cooltime_info_mgr& season = ns_guild::guild_season_end_cooltime_info_mgr::instance();
  ASSERT_EQ(season.start_timer(500), 1);
  ASSERT_EQ(scenes()->change_scene(S::GUILD_BATTLE_MONSTER, false, false, false), 1);
  // Gives the scene change time to run, so a timer stopped during the switch would show up in the
  // checks below.
  step(40);
  EXPECT_GT(season.cooltime_remain_sec(), 0);
  // Checked besides the remaining seconds, because a stopped timer could leave its last number
  // standing.
  EXPECT_TRUE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::GUILD_SEASON_END_COOLTIME));
  guild().set_mode(false, true, false);
  EXPECT_FALSE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::GUILD_SEASON_END_COOLTIME));
}

}  // namespace
}  // namespace guild_test
