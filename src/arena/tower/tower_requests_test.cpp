/*
 * Checks the tower's requests and the handling of their answers, mostly without a popup. A test
 * either calls a request and lets the scripted server answer through drain, or hands an answer
 * string straight to a handler with deliver; it then compares the sent fields, the floors and the
 * events raised. Answers are fields joined by a bar. Where one answer triggers the next request,
 * one drain is needed for each round trip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/tower/tower_test_fixture.h"
#include "engine/ui_graphic.h"
#include "frame/game_event_mgr.h"
#include "parties/party_info_mgr.h"

namespace tower_test {
namespace {

using C = ns_infinity_tower::infinity_tower_connect_mgr;
using E = ns_infinity_tower::infinity_tower_enum;
using ns_infinity_tower::infinity_tower_ranking_data;

// Counts the game reset and click reset events, so a test can tell that an answer raised one and
// how often.
class tower_requests : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    resets_ = game_event_mgr::instance().event_game_reset.connect([this] { ++game_resets; });
    clicks_ = game_event_mgr::instance().event_click_reset.connect([this] { ++click_resets; });
  }
  int game_resets = 0;
  int click_resets = 0;

 private:
  // Declared after the counters and therefore destroyed before them, as the handlers write to the
  // counters through this.
  subscription resets_;
  subscription clicks_;
};

TEST_F(tower_requests, the_return_toast_reads_the_return_key_with_the_floor) {
  ASSERT_TRUE(requests().show_return_noti(7));
  step(3);
  ns_popup::popup* notice = mgr().get_item(popup_test::index::NOTICE);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->owner()->find_child("txt")->get_component<engine::text>()->get_text(), "You returned to floor 7.");
}

TEST_F(tower_requests, a_clear_with_the_pass_flag_skips_a_floor_and_its_answer_resets_the_game) {
  std::vector<int32_t> missions;
  // Captures the local vector by reference, so the link may be called only while this test runs.
  ns_infinity_tower::tower_links::instance().mission_clear = [&](int32_t in_value) { missions.push_back(in_value); };
  info().load_from_server(37, 40, 0);
  tower().set_is_stage_pass_2(true);
  ASSERT_TRUE(requests().enable_get(E::CLEAR));
  // The first drain answers the entry check, which releases the clear request; the second answers
  // the clear.
  drain();
  drain();
  EXPECT_EQ(value("infinity_tower_enable_req", "type"), "2");
  // From floor 37 a plain clear would lead to 38; the pass flag adds one more, and is used up by
  // it.
  EXPECT_EQ(value("infinity_tower_clear_req", "lv"), "39");
  EXPECT_FALSE(tower().is_stage_pass_2());
  EXPECT_EQ(info().current_lv(), 39) << "the fixture echoes the floor";
  // The mission hears of floors cleared, one less than the floor now reached: 39 - 1 = 38.
  EXPECT_EQ(missions, (std::vector<int32_t>{38}));
  EXPECT_EQ(game_resets, 1);

  // Floor 1 gives 1 - 1 = 0 cleared floors, so the mission is not told, but the game is reset all
  // the same.
  deliver<&C::onClearAns>("0|1|1");
  EXPECT_EQ(missions.size(), 1u) << "a value of 0 is no progress";
  EXPECT_EQ(game_resets, 2);
  tower().set_did_return(true);
  EXPECT_FALSE(requests().set_clear()) << "nothing is reported after a return";
}

TEST_F(tower_requests, a_return_sends_the_best_floor_party_of_the_occupied_slots_only_when_it_is_the_best) {
  info().load_from_server(120, 150, 0);
  ASSERT_TRUE(requests().do_return(12, 600, false, false, false));
  drain();
  // Floor 120 is below the best of 150, so no party is recorded and the slot fields are all -1.
  EXPECT_EQ(value("infinity_tower_return_req", "is_best"), "0");
  for (int slot = 1; slot <= C::RETURN_SLOT_COUNT; ++slot)
    EXPECT_EQ(value("infinity_tower_return_req", "slot" + std::to_string(slot)), "-1");
  EXPECT_EQ(value("infinity_tower_return_req", "direct_type"), "-1");
  EXPECT_EQ(value("infinity_tower_return_req", "direct_value"), "0");
  EXPECT_EQ(info().current_lv(), 12);
  EXPECT_TRUE(tower().did_return());

  ns_party::party_info_mgr_my& parties = ns_party::party_info_mgr_my::instance();
  const int32_t scene = ns_scene::scene_enum::INFINITY_TOWER;
  const int32_t set = parties.get_current_set_index(scene);
  // Pairs of slot and hero with gaps between the slots. The request packs them: slots 0, 4 and 8
  // go out as slot1, slot2 and slot3, and slot4 is -1.
  const std::pair<int32_t, int32_t> placed[] = {{0, 31}, {4, 3}, {8, 5}};
  for (auto [slot, hero] : placed) parties.party_set(scene, set, slot, hero, false, false, false, false);
  ASSERT_EQ(parties.get_party_hero_index(scene, set, 8), 5) << "the party of the test";
  // Floor 160 now beats the best of 150, which is what makes the request carry the party.
  info().load_from_server(160, 150, 0);
  ASSERT_TRUE(requests().do_return(16, 800, true, true, false));
  drain();
  EXPECT_EQ(value("infinity_tower_return_req", "is_best", 1), "1");
  EXPECT_EQ(value("infinity_tower_return_req", "slot1", 1), "31");
  EXPECT_EQ(value("infinity_tower_return_req", "slot2", 1), "3");
  EXPECT_EQ(value("infinity_tower_return_req", "slot3", 1), "5");
  EXPECT_EQ(value("infinity_tower_return_req", "slot4", 1), "-1");
  // Both the cooldown and the boost are paid for: 400 + 200. The checked return in the next test
  // pays for the cooldown alone and sends 400.
  EXPECT_EQ(value("infinity_tower_return_req", "direct_value", 1), "600");
  EXPECT_EQ(value("infinity_tower_return_req", "direct_index", 1), "1");
  // The party manager is shared, so the heroes placed here must not stay for another test.
  parties.reset_item(scene);
}

TEST_F(tower_requests, a_checked_return_waits_for_the_entry_check_which_alone_sends_it) {
  info().load_from_server(100, 100, 0);
  // The last argument asks for the entry check first. The new floor is only reserved until the
  // answer comes, and the reservation goes back to -1 once the return is sent.
  ASSERT_TRUE(requests().do_return(10, 500, true, false, true));
  EXPECT_EQ(requests().return_new_stage_lv_reserved(), 10);
  drain();
  drain();
  EXPECT_EQ(names_sent(), (std::vector<std::string>{"infinity_tower_enable_req", "infinity_tower_return_req",
                                                     "goods_get2_req"}))
      << "the answer fetches the goods the return changed";
  EXPECT_EQ(value("infinity_tower_return_req", "direct_value"), "400");
  EXPECT_EQ(value("infinity_tower_return_req", "goods_value"), "500");
  EXPECT_EQ(requests().return_new_stage_lv_reserved(), -1);

  // An accepting answer with nothing reserved must not repeat the return that was already sent.
  deliver<&C::onEnableGetAns>("0|1|1|0.0.0|0");
  drain();
  EXPECT_EQ(sent("infinity_tower_return_req").size(), 1u) << "no pending return: nothing";
  // A floor of 0 and a reward of 0 are both turned down before any request.
  EXPECT_FALSE(requests().do_return(0, 500, false, false, true));
  EXPECT_FALSE(requests().do_return(10, 0, false, false, true));
}

TEST_F(tower_requests, a_refused_entry_check_frees_the_popups_and_shows_the_maintenance_popup) {
  deliver<&C::onEnableGetAns>("0|1|0|0.0.0|1");
  step(3);
  EXPECT_EQ(click_resets, 1);
  // A truncated answer lacks the verdict and counts as a refusal, so popups waiting for it are
  // freed as well.
  deliver<&C::onEnableGetAns>("0|0");
  EXPECT_EQ(click_resets, 2);
  // The verdict is 1, but the version asked for is higher than the client's, which refuses the
  // entry just the same.
  deliver<&C::onEnableGetAns>("0|1|1|99.0.0|1");
  EXPECT_EQ(click_resets, 3) << "an older client";
  is_arena_open = false;
  EXPECT_FALSE(requests().enable_get(E::START)) << "the tower's stage is locked";
  drain();
  // The answers above were handed in directly, so not even the first request may show up here.
  EXPECT_TRUE(sent("infinity_tower_enable_req").empty());
}

TEST_F(tower_requests, the_tower_state_sets_the_floors_and_the_return_countdown) {
  std::vector<int32_t> ticks;
  auto sub = tower().event_return_cooltime_refresh.connect([&](int32_t in_sec) { ticks.push_back(in_sec); });
  int received = 0;
  auto got = tower().event_info_packet_receive.connect([&] { ++received; });
  ASSERT_TRUE(requests().info_get());
  drain();
  EXPECT_EQ(value("infinity_tower_get_req", "db_idx"), "7");
  EXPECT_EQ(info().current_lv(), 120);
  EXPECT_EQ(info().best_lv(), 150);
  EXPECT_EQ(info().return_count(), 2);
  EXPECT_EQ(received, 1);
  // Floor 1500 is above the highest floor and is cut to 1000.
  deliver<&C::onInfoGetAns>("0|1|1500|1600|3|3600");
  EXPECT_EQ(info().current_lv(), 1000);
  EXPECT_EQ(ns_infinity_tower::infinity_tower_cooltime_mgr::instance().cooltime_remain_sec(), 3600);
  deliver<&C::onInfoGetAns>("0|1");
  // The missing floor reads as -1 and is raised to 1, the lowest floor.
  EXPECT_EQ(info().current_lv(), 1) << "missing fields read -1";
  // One from the request and two from the delivered answers; the short answer raises the event
  // too.
  EXPECT_EQ(received, 3);
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.back(), -1) << "stopped without seconds";
}

TEST_F(tower_requests, ranking_rows_read_their_parties_and_pages_stop_after_an_empty_one) {
  std::vector<infinity_tower_ranking_data> rows;
  auto sub = tower().event_ranking_refresh.connect(
      [&](const std::vector<infinity_tower_ranking_data>& in_rows) { rows = in_rows; });
  std::vector<infinity_tower_ranking_data> mine;
  auto own = tower().event_my_record_refresh.connect(
      [&](const infinity_tower_ranking_data& in_row) { mine.push_back(in_row); });
  ASSERT_TRUE(requests().ranking_get(1, true));
  ASSERT_TRUE(requests().my_record_get());
  drain();
  EXPECT_EQ(value("infinity_tower_ranking_get_req", "count"), "20");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name(), "Climber");
  EXPECT_EQ(rows[0].stage_lv(), 320);
  // Empty slots are left out, so the list holds just the heroes.
  EXPECT_EQ(rows[0].hero_list(), (std::vector<int32_t>{31, 3}));
  EXPECT_FALSE(rows[1].is_show_party());
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].rank(), 2);

  // A shown party of no hero: hidden in the list, kept shown as the own record.
  const std::string empty_party = "0|1|u9|10|4|Nobody|1|-1|-1|-1|-1|-1|-1|-1|end";
  deliver<&C::onRankingGetAns>(empty_party);
  EXPECT_FALSE(rows[0].is_show_party());
  EXPECT_TRUE(rows[0].hero_list().empty());
  deliver<&C::onMyRecordGetAns>(empty_party);
  EXPECT_TRUE(mine.back().is_show_party());

  // Emptied by hand, so rows left from the answer before cannot hide that the cut list raised no
  // event.
  rows.clear();
  deliver<&C::onRankingGetAns>("0|1|u9|10|4|Nobody|1|-1|-1");
  EXPECT_TRUE(rows.empty()) << "a cut list";
  // A list without its closing "end" is dropped whole and does not count as the last page.
  EXPECT_FALSE(requests().is_ranking_get_end());
  deliver<&C::onRankingGetAns>("0|1|end");
  EXPECT_TRUE(requests().is_ranking_get_end());
  // After an empty page the next one is refused. Asking again from rank 1 with the flag set starts
  // over and is accepted.
  EXPECT_FALSE(requests().ranking_get(21, false));
  EXPECT_TRUE(requests().ranking_get(1, true));
  EXPECT_TRUE(requests().ranking_party_show_set(false));
  drain();
  EXPECT_EQ(value("infinity_tower_ranking_party_show_set_req", "is_show"), "0");
}

}  // namespace
}  // namespace tower_test
