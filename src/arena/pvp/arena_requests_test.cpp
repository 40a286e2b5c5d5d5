/*
 * Checks the arena's requests and answers from both ends. A test either calls the connect manager
 * and drains the exchange, or hands an answer body, its fields split by '|', straight to a handler
 * through deliver(). It then looks at the forms sent, the events raised and the state kept in the
 * managers. Those managers are singletons, so the tests set the values they depend on before they
 * act.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/pvp/pvp_basic_cooltime_mgr.h"
#include "arena/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "arena/pvp/pvp_test_fixture.h"
#include "frame/loading_obj_mgr.h"

namespace pvp_test {
namespace {

using ns_pvp::pvp_enum;
using ns_pvp_basic::pvp_basic_enum;
using ns_pvp_basic::pvp_basic_mgr;

// Adds to the base fixture a count of failed battle starts and short ways to the arena's state,
// its answer handlers and the reserved result.
class arena_requests : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    start_fail_ = ns_pvp::pvp_mgr::instance().event_start_fail.connect([this] { ++start_fails; });
  }
  void TearDown() override {
    // The countdown belongs to a singleton that outlives the test, so it is stopped before the
    // base fixture is taken down.
    ns_pvp_basic::pvp_basic_season_end_cooltime_info_mgr::instance().stop_timer();
    fixture::TearDown();
  }
  static pvp_basic_mgr& state() { return pvp_basic_mgr::instance(); }
  template <auto Handler>
  static void deliver(const std::string& in_body) {
    // The handler is a template argument, so the lambda can call it without capturing anything.
    answer([](const lib_network::packet* f) { (arena().*Handler)(f); }, in_body);
  }
  static pvp_enum::battle_result reserved() { return game_info_mgr::instance().pvp_basic_result_reserved(); }

  // Declared before start_fail_, so the subscription whose callback writes here is destroyed
  // first.
  int start_fails = 0;

 private:
  subscription start_fail_;
};

// The whole way into an arena battle and out, over the devserver's fixtures.
TEST_F(arena_requests, a_battle_start_finds_loads_and_opens_the_arena_then_the_result_is_reported) {
  // This one call leads to all three requests checked below: the state check, the search and the
  // opponent's data.
  ASSERT_TRUE(arena().enable_get(pvp_basic_enum::BATTLE_START));
  drain();
  drain();
  EXPECT_EQ(names_sent(), (std::vector<std::string>{"pvp_basic_enable2_req", "pvp_basic_find_enemy_req",
                                                     "enemy_get2_req"}));
  EXPECT_EQ(sent("pvp_basic_enable2_req")[0], (test_support::sent_form{{"type", "1"}}));
  EXPECT_EQ(state().enemy_uid(), "2000000000000002");
  EXPECT_EQ(state().enemy_info().rank(), 3);
  // The scene load is looked for only after the frames have run, not directly after the answers.
  step(120);
  ASSERT_NE(std::find(loads.begin(), loads.end(), "pvp_basic"), loads.end());
  scenes()->reset_scene(S::PVP_BASIC);

  // set_result stores the result and clears the opponent before any answer arrives. The request
  // must still carry the uid, which the form check below proves.
  ASSERT_TRUE(state().set_result(pvp_enum::WIN));
  EXPECT_EQ(reserved(), pvp_enum::WIN) << "stored before the answer";
  EXPECT_TRUE(state().enemy_uid().empty());
  drain();
  const auto ends = sent("pvp_basic_end3_req");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(test_support::request_session::value(ends[0], "result"), "1");
  EXPECT_EQ(test_support::request_session::value(ends[0], "enemy_uid"), "2000000000000002");
  // The answer puts the reserved result back to LOSE, the value that also stands after a start
  // answer.
  EXPECT_EQ(reserved(), pvp_enum::LOSE);
  EXPECT_FALSE(state().set_result(pvp_enum::WIN)) << "reported once";
}

TEST_F(arena_requests, enable_answers_set_the_season_and_stop_a_start_when_it_cannot_go_on) {
  // With -1 as the season before, the change to 3 counts as the first one known and asks for no
  // reward.
  state().set_season(-1);
  deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onEnableAns>("0|1|0.0.0|3|86400|0");
  EXPECT_EQ(state().season(), 3);
  EXPECT_EQ(start_fails, 0);
  drain();
  EXPECT_TRUE(sent("pvp_basic_reward_get_req").empty()) << "the first season after start-up is no new season";

  // The season goes from 3 to 4, which asks for the reward exactly once. The same answer also
  // fails the start, so no search may follow.
  deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onEnableAns>("0|1|0.0.0|4|86400|1");
  drain();
  EXPECT_EQ(sent("pvp_basic_reward_get_req").size(), 1u);
  EXPECT_TRUE(sent("pvp_basic_find_enemy_req").empty());
  EXPECT_EQ(start_fails, 1);

  mgr().reset();
  // The season stays at 4 and the fifth field is 0 instead of 86400; the start fails again, this
  // time with the popup checked as well.
  deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onEnableAns>("0|1|0.0.0|4|0|1");
  EXPECT_EQ(start_fails, 2);
  EXPECT_TRUE(common_popup_shown());
  EXPECT_NE(ns_pvp::pvp_mgr::str_error(pvp_enum::MAINTENANCE), ns_pvp::pvp_mgr::str_error(pvp_enum::FIND_ENEMY));
}

TEST_F(arena_requests, a_failed_search_or_a_refused_load_fails_with_its_number) {
  // The first body has -1 in place of the opponent's uid, the second ends after three fields. Each
  // must fail by itself, hence the reset before each one.
  for (const std::string& text : {std::string("0|-1|9|Rival|1200|10|5|15|3"), std::string("0|2000000000000002|9")}) {
    mgr().reset();
    deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onFindEnemyAns>(text);
    EXPECT_TRUE(common_popup_shown());
  }
  deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onFindEnemyAns>("0|2000000000000002|-4|Rival|1200|10|5|15|3");
  EXPECT_TRUE(state().enemy_uid().empty());
  // One failure for each of the three answers: two from the loop and one for the -4 in the third
  // field.
  EXPECT_EQ(start_fails, 3);
  EXPECT_NE(ns_pvp::pvp_mgr::str_error(pvp_enum::FIND_ENEMY), ns_pvp::pvp_mgr::str_error(pvp_enum::ENEMY_INFO));
}

TEST_F(arena_requests, an_end_answer_resets_the_reserved_result_and_a_short_one_leaves_the_battle) {
  scenes()->reset_scene(S::PVP_BASIC);
  // Set to WIN first, so that the LOSE expected below can only come from the answer.
  game_info_mgr::instance().set_pvp_basic_result_reserved(pvp_enum::WIN);
  // This body has seven fields and the complete one further down has eight. Even the short one
  // must clear the reserved result and lead out of the battle scene.
  deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onEndAns>("0|1025|1000|12|Rival|0|1");
  EXPECT_EQ(reserved(), pvp_enum::LOSE);
  step(120);
  EXPECT_NE(std::find(loads.begin(), loads.end(), "map"), loads.end()) << "back to the world map";

  scenes()->reset_scene(S::MAP);
  deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onEndAns>("0|1000|1000|12|Rival|0|1|30");
  drain();
  const auto refetch = sent("goods_each_get2_req");
  ASSERT_EQ(refetch.size(), 1u) << "the reward's goods are refetched even without a popup";
  EXPECT_EQ(test_support::request_session::value(refetch[0], "index"), "1");
}

TEST_F(arena_requests, a_refused_end_request_keeps_the_opponent_and_hides_the_indicator) {
  state().enemy_info().set_uid("2000000000000002");
  // Without a transport the request cannot be sent, so set_result fails on the spot. The transport
  // is put back before the checks.
  link.session().set_transport(nullptr);
  EXPECT_FALSE(state().set_result(pvp_enum::WIN));
  link.session().set_transport(link.net.get());
  // After an accepted request the uid would be empty by now; here it stays, together with the
  // reserved WIN, so the result can still be reported.
  EXPECT_EQ(state().enemy_uid(), "2000000000000002");
  EXPECT_EQ(reserved(), pvp_enum::WIN) << "the world map reports it later";
  ASSERT_NE(loading_obj_mgr::instance(), nullptr);
  EXPECT_FALSE(loading_obj_mgr::instance()->indicator()->is_visible());
}

TEST_F(arena_requests, the_counter_answer_sets_the_entries_and_the_seconds_left) {
  std::vector<std::pair<int32_t, int32_t>> events;
  subscription on = ns_pvp::pvp_mgr::instance().event_cooltime_refresh.connect(
      [&events](int32_t in_scene, int32_t in_remain) { events.emplace_back(in_scene, in_remain); });
  ASSERT_TRUE(arena().cooltime_refresh());
  drain();
  // Comparing the whole vector also proves that one answer raises the event once, not several
  // times.
  EXPECT_EQ(events, (std::vector<std::pair<int32_t, int32_t>>{{S::PVP_BASIC, 2400}}));
  EXPECT_EQ(ns_pvp::pvp_mgr::instance().get_cooltime_count(S::PVP_BASIC), 3);
  EXPECT_EQ(ns_pvp::pvp_mgr::instance().get_cooltime_max_count(S::PVP_BASIC), 5);
  // A scene without an arena counter gives -1, which free_count_list::refresh takes as no marks to
  // show.
  EXPECT_EQ(ns_pvp::pvp_mgr::instance().get_cooltime_max_count(S::GUILD_BATTLE), -1);
}

TEST_F(arena_requests, ranking_pages_carry_each_player_s_heroes_once_and_an_empty_page_ends_paging) {
  std::vector<ns_pvp_basic::ranking_data> page;
  subscription on = state().event_ranking_refresh.connect(
      [&page](const std::vector<ns_pvp_basic::ranking_data>& in_list) { page = in_list; });
  // After the first "end" come rows of player, slot and hero. A has heroes 3, 3 and 5, so the
  // repeated 3 is dropped. B's rows have a slot of -1 and a hero of -1, so B keeps none, and C is
  // not on the page.
  deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onRankingAns>(
      "0|1|A|1500|1|Ann|B|1400|2|Bo|end|A|0|3|A|1|3|A|2|5|B|-1|4|B|0|-1|C|0|7|end");
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0].hero_list(), (std::vector<int32_t>{3, 5}));
  EXPECT_TRUE(page[1].hero_list().empty());
  EXPECT_EQ(page[1].name(), "Bo");

  deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onRankingAns>("0|1|A|1500|1");  // cut: nothing
  EXPECT_FALSE(arena().is_ranking_get_end());
  // Both sections are empty here, which marks the end of the ranking; the cut answer before it
  // must not do so.
  deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onRankingAns>("0|1|end|end");
  EXPECT_TRUE(arena().is_ranking_get_end());
  // Once the end is reached the next page is refused, while a call with true as its second
  // argument still goes out from rank 1.
  EXPECT_FALSE(arena().ranking_get(21, false));
  EXPECT_TRUE(arena().ranking_get(1, true));
  // The hall of fame keeps an end mark of its own and refuses its next page in the same way.
  deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onHallOfFameAns>("0|1|end");
  EXPECT_TRUE(arena().is_hof_get_end());
  EXPECT_FALSE(arena().hall_of_fame_get(4, false));
  drain();
}

TEST_F(arena_requests, the_list_and_record_requests_send_their_forms_and_fill_their_records) {
  std::vector<ns_pvp_basic::battle_result_data> log;
  std::vector<ns_pvp_basic::hall_of_fame_data> fame;
  subscription on_log = state().event_battle_result_refresh.connect(
      [&log](const std::vector<ns_pvp_basic::battle_result_data>& in_list) { log = in_list; });
  subscription on_fame = state().event_hall_of_fame_refresh.connect(
      [&fame](const std::vector<ns_pvp_basic::hall_of_fame_data>& in_list) { fame = in_list; });
  // The party state form below carries this uid. It is emptied again at the end because the
  // manager is shared between tests.
  game_info_mgr::instance().set_uid(test_support::request_session::UID);
  // The requests are all queued before the single drain, so each form is looked up by its request
  // name.
  ASSERT_TRUE(arena().ranking_get(1, true));
  ASSERT_TRUE(arena().my_record_get());
  ASSERT_TRUE(arena().battle_result_get());
  ASSERT_TRUE(arena().hall_of_fame_get(99999, true));
  ASSERT_TRUE(arena().party_state_set(false));
  ASSERT_TRUE(arena().standard_get());
  drain();
  // A page asks for 20 ranks, so the page after rank 1 would start at 21.
  EXPECT_EQ(sent("pvp_basic_ranking_get2_req")[0],
            (test_support::sent_form{{"start_rank", "1"}, {"count", "20"}, {"dungeon_idx", "7"}}));
  EXPECT_EQ(sent("pvp_basic_hof_get_req")[0], (test_support::sent_form{{"period", "99999"}, {"count", "20"}}));
  EXPECT_EQ(sent("pvp_basic_party_state_set_req")[0],
            (test_support::sent_form{{"uid", test_support::request_session::UID}, {"state", "0"}}));
  EXPECT_EQ(state().my_info().score(), 1200);
  EXPECT_EQ(state().my_info().rank(), 2);
  EXPECT_TRUE(state().my_info().is_party_show());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].right_score_diff, -25);
  EXPECT_EQ(log[0].time, "2026-12-28 20:00");
  ASSERT_EQ(fame.size(), 2u);
  EXPECT_EQ(fame[1].name, "Winner");
  EXPECT_TRUE(ns_pvp_basic::standard_data_mgr::instance().is_exist());
  EXPECT_FALSE(arena().standard_get()) << "asked once per run";
  game_info_mgr::instance().set_uid("");
}

TEST_F(arena_requests, the_guarded_requests_wait_for_the_open_arena) {
  // While the arena is closed the guarded calls return false at once; the counter request is the
  // exception.
  is_arena_open = false;
  const ns_reward::reward_data reward(0, 1, 100);
  EXPECT_FALSE(arena().enable_get(pvp_basic_enum::REFRESH));
  EXPECT_FALSE(arena().find_enemy());
  EXPECT_FALSE(arena().pvp_start("2000000000000002", false));
  EXPECT_FALSE(arena().battle_result_get());
  EXPECT_FALSE(arena().reward_get());
  EXPECT_FALSE(arena().reward_take(&reward));
  EXPECT_TRUE(arena().cooltime_refresh()) << "the counter is asked even while closed";
  is_arena_open = true;
  // The arena is open again, so this refusal comes from the null reward alone.
  EXPECT_FALSE(arena().reward_take(nullptr));
  // The second argument goes out as is_direct "1", and the form names the goods along with both
  // players.
  ASSERT_TRUE(arena().pvp_start("2000000000000002", true));
  drain();
  EXPECT_EQ(sent("pvp_basic_start_req")[0],
            (test_support::sent_form{{"uid", test_support::request_session::UID},
                                     {"enemy_uid", "2000000000000002"},
                                     {"is_direct", "1"},
                                     {"goods_type", "0"},
                                     {"goods_index", "1"},
                                     {"goods_value", "200"},
                                     {"db_idx", "7"}}));
}

TEST_F(arena_requests, a_start_answer_reserves_a_loss_and_refetches_stones_after_a_direct_entry) {
  // Both values start as the opposite of what is expected, so the checks show that the answer
  // itself changed them.
  game_info_mgr::instance().set_pvp_basic_result_reserved(pvp_enum::WIN);
  ns_pvp::pvp_mgr::instance().set_is_direct_enter(true);
  deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onStartAns>("0|1");
  EXPECT_EQ(reserved(), pvp_enum::LOSE);
  EXPECT_FALSE(ns_pvp::pvp_mgr::instance().is_direct_enter());
  drain();
  EXPECT_EQ(sent("goods_each_get2_req").size(), 1u);
}

TEST_F(arena_requests, standards_keep_good_rows_sorted_and_a_cut_answer_keeps_the_old_ones) {
  auto& standards = ns_pvp_basic::standard_data_mgr::instance();
  // After the two leading fields come three sections, each closed by "end": scores, rank rewards
  // and battle rewards. A rank row is a rank and two rewards of three fields. The ranks arrive as
  // 11, 1, 0, 4, 4; rank 0 and the first 4, whose second reward starts with -1, are dropped, and
  // the rest is sorted to 1, 4, 11. Of three battle rows only the first is kept.
  deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onStandardAns>(
      "0|1|1|1|0|30|end|11|0|1|100|0|1|50|1|0|1|500|0|1|300|0|0|1|9|0|1|9|4|0|1|300|-1|1|200|4|0|1|300|0|1|200|end|"
      "1|0|1|30|0|0|-1|5|0|0|0|0|end");
  std::vector<int32_t> ranks;
  for (const auto& each : standards.items_reward()) ranks.push_back(each.rank);
  EXPECT_EQ(ranks, (std::vector<int32_t>{1, 4, 11})) << "rank 0 and an invalid reward are dropped";
  EXPECT_EQ(standards.items_reward_battle().size(), 1u);
  ASSERT_NE(standards.get_score_item(1, 1, 0), nullptr);
  EXPECT_EQ(standards.get_score_item(1, 1, 0)->score, 30);
  EXPECT_EQ(standards.get_score_item(0, 1, 0), nullptr);
  // The score section is complete, but the rank section breaks off after three fields. Nothing may
  // be replaced then, not even the scores.
  deliver<&ns_pvp_basic::pvp_basic_connect_mgr::onStandardAns>("0|1|0|0|0|5|end|2|0|1");
  EXPECT_NE(standards.get_score_item(1, 1, 0), nullptr) << "the standards stay";
}

TEST_F(arena_requests, set_labels_and_the_locked_arena) {
  EXPECT_EQ(pvp_basic_mgr::str_set(0), lang_mgr::instance().get_text("GUILD_ATTACK"));
  EXPECT_EQ(pvp_basic_mgr::str_set(1), lang_mgr::instance().get_text("GUILD_DEFENSE"));
  EXPECT_FALSE(pvp_basic_mgr::str_set(0).empty());
  // Only the sets 0 and 1 have a label; another index gives an empty text.
  EXPECT_EQ(pvp_basic_mgr::str_set(2), "");
  is_arena_open = false;
  EXPECT_FALSE(pvp_basic_mgr::is_play_enable(false));
  EXPECT_EQ(locked_popups, 0);
  EXPECT_FALSE(pvp_basic_mgr::is_play_enable(true));
  EXPECT_EQ(locked_popups, 1) << "the locked popup, when asked";
}

TEST_F(arena_requests, a_season_result_needs_a_rank_and_two_valid_rewards) {
  EXPECT_FALSE(state().show_season_result(1200, 10, 5, 0, nullptr, nullptr));
  // The second reward is invalid, so the result is refused although the rank and the first reward
  // are good.
  const ns_reward::reward_data good(0, 1, 300), bad(-1, 0, 0);
  EXPECT_FALSE(state().show_season_result(1200, 10, 5, 4, &good, &bad));
  EXPECT_FALSE(state().show_result(1200, 0, 4, "Rival", &good)) << "an unchanged score shows nothing";
}

TEST_F(arena_requests, the_season_end_asks_the_state_again_after_a_delay) {
  auto& countdown = ns_pvp_basic::pvp_basic_season_end_cooltime_info_mgr::instance();
  std::vector<int32_t> ticks;
  subscription on = state().event_season_end_cooltime_refresh.connect([&ticks](int32_t in) { ticks.push_back(in); });
  ASSERT_EQ(countdown.start_timer(2), 1);
  // 130 steps of 1/60 s are about 2.2 s, enough for the two second countdown to end with its last
  // tick of -1.
  for (int i = 0; i < 60 * 2 + 10; ++i) app_.step(1.0f / 60.0f);
  EXPECT_EQ(ticks.back(), -1);
  drain();
  EXPECT_TRUE(sent("pvp_basic_enable2_req").empty()) << "not at once";
  // Another 310 steps, about 5.2 s, cover the delay before the state is asked for.
  for (int i = 0; i < 60 * 5 + 10; ++i) app_.step(1.0f / 60.0f);
  drain();
  const auto asked = sent("pvp_basic_enable2_req");
  ASSERT_EQ(asked.size(), 1u);
  // The type is "0" here, where a battle start sends "1".
  EXPECT_EQ(asked[0], (test_support::sent_form{{"type", "0"}}));
}

}  // namespace
}  // namespace pvp_test
