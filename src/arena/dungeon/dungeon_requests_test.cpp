#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/dungeon/dungeon_test_fixture.h"
#include "frame/game_event_mgr.h"
#include "frame/loading_obj_mgr.h"
#include "goods/user_info_mgr.h"
#include "world_map/stage_exp_data.h"

namespace dungeon_test {
namespace {

using C = ns_dungeon::dungeon_connect_mgr;

class dungeon_requests : public fixture {};

TEST_F(dungeon_requests, an_entry_spends_the_free_key_first_then_the_count_and_star_stones_only_when_direct) {
  in_battle(S::DUNGEON_SLIME);
  progress().get_item(S::DUNGEON_SLIME)->set_free_key(1);
  ns_dungeon::dungeon_cooltime_mgr::instance().set_info(2, 5, 100);
  ASSERT_TRUE(dungeons().admission_fee_sub());
  EXPECT_TRUE(dungeons().use_key());
  drain();
  EXPECT_EQ(value("dungeon_key_sub_req", "dungeon_index"), "16");
  EXPECT_EQ(progress().get_item(S::DUNGEON_SLIME)->free_key(), 0) << "the answer's keys left";
  EXPECT_EQ(ns_dungeon::dungeon_cooltime_mgr::instance().count(), 2);

  ASSERT_TRUE(dungeons().admission_fee_sub());
  EXPECT_FALSE(dungeons().use_key());
  drain();
  EXPECT_EQ(value("dungeon_cooltime_sub_req", "dungeon_index"), "16");
  EXPECT_EQ(ns_dungeon::dungeon_cooltime_mgr::instance().count(), 1);

  ns_user::user_info_mgr& user = ns_user::user_info_mgr::instance();
  user.set_goods(ns_goods::goods_enum::STAR_STONE, 250);
  progress().get_item(S::DUNGEON_SLIME)->set_free_key(1);
  dungeons().set_is_direct_enter(true);
  ASSERT_TRUE(dungeons().admission_fee_sub());
  EXPECT_EQ(user.get_goods(ns_goods::goods_enum::STAR_STONE), 50);
  EXPECT_FALSE(dungeons().use_key());
  EXPECT_EQ(progress().get_item(S::DUNGEON_SLIME)->free_key(), 1) << "the key is kept";
  EXPECT_FALSE(dungeons().admission_fee_sub()) << "150 short of 200";
}

TEST_F(dungeon_requests, a_clear_after_a_key_entry_adds_no_clear_count_and_empty_lists_are_left_out) {
  dungeons().set_use_key(true);
  ASSERT_TRUE(requests().dungeon_clear(S::DUNGEON_BOSS, 3, nullptr));
  drain();
  map::stage_exp_data exp;
  exp.add_hero_list(31, 40);
  dungeons().set_use_key(false);
  ASSERT_TRUE(requests().dungeon_clear(S::DUNGEON_BOSS, 4, &exp));
  EXPECT_FALSE(requests().dungeon_clear(S::PVP_BASIC, 1, nullptr));
  drain();
  const auto clears = sent("dungeon_clear3_req");
  ASSERT_EQ(clears.size(), 2u);
  EXPECT_EQ(clears[0], (test_support::sent_form{{"uid", test_support::request_session::UID},
                                                {"idx", "6"},
                                                {"lv", "3"},
                                                {"add_clear_count", "0"},
                                                {"db_idx", "7"}}));
  EXPECT_EQ(value("dungeon_clear3_req", "add_clear_count", 1), "1");
  EXPECT_EQ(value("dungeon_clear3_req", "exp_hero_list", 1), "31|40");
  EXPECT_EQ(value("dungeon_clear3_req", "exp_soldier_list", 1), "<none>");
  EXPECT_EQ(progress().get_clear_count(S::DUNGEON_BOSS), 1) << "the fixture's clear count";
  EXPECT_EQ(daily_plays, 2);
}

TEST_F(dungeon_requests, result_answers_raise_the_battle_events_and_a_clear_of_an_unknown_scene_is_an_error) {
  int clears = 0;
  int fails = 0;
  subscription on_clear = game_event_mgr::instance().event_stage_clear_packet_receive.connect([&] { ++clears; });
  subscription on_fail = game_event_mgr::instance().event_stage_fail_packet_receive.connect([&] { ++fails; });
  deliver<&C::onClearAns>("0|1|16|9");
  deliver<&C::onFailAns>("0|1");
  EXPECT_EQ(progress().get_clear_count(S::DUNGEON_SLIME), 9);
  EXPECT_EQ((std::vector<int>{clears, fails, daily_plays}), (std::vector<int>{1, 1, 2}));
  deliver<&C::onClearAns>("0|1|7|9");
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(errors(), (std::vector<std::string>{"dungeon_clear_ans. info : PVP_BASIC"}));
}

TEST_F(dungeon_requests, a_refused_clear_or_fail_never_raises_the_busy_indicator) {
  link.session().set_transport(nullptr);
  EXPECT_FALSE(requests().dungeon_clear(S::DUNGEON_BOSS, 1, nullptr));
  EXPECT_FALSE(requests().dungeon_fail(S::DUNGEON_BOSS, 1, nullptr));
  link.session().set_transport(link.net.get());
  ASSERT_NE(loading_obj_mgr::instance(), nullptr);
  EXPECT_FALSE(loading_obj_mgr::instance()->indicator()->is_visible());
  ASSERT_TRUE(requests().dungeon_fail(S::DUNGEON_BOSS, 1, nullptr));
  EXPECT_TRUE(loading_obj_mgr::instance()->indicator()->is_visible()) << "up once the request was taken";
  drain();
  EXPECT_FALSE(loading_obj_mgr::instance()->indicator()->is_visible());
}

TEST_F(dungeon_requests, a_refresh_answer_zeroes_the_keys_then_reads_keys_count_and_countdown_in_order) {
  std::vector<std::string> order;
  subscription keys = dungeons().event_key_refresh.connect([&] { order.push_back("keys"); });
  subscription count = ns_dungeon::dungeon_cooltime_mgr::instance().event_refresh.connect(
      [&](int32_t in_sec) { order.push_back("count " + std::to_string(in_sec)); });
  subscription reset = ns_dungeon::dungeon_key_cooltime_mgr::instance().event_refresh_reset.connect(
      [&](int32_t in_sec) { order.push_back("reset " + std::to_string(in_sec)); });
  subscription done = dungeons().event_refresh_packet_receive.connect([&] { order.push_back("refresh"); });
  progress().get_item(S::DUNGEON_BOSS)->set_free_key(2);
  deliver<&C::onRefreshAns>("0|1|end|3|5|1200|end|7200|end");
  EXPECT_EQ(progress().get_item(S::DUNGEON_BOSS)->free_key(), 0);
  EXPECT_EQ(ns_dungeon::dungeon_cooltime_mgr::instance().count(), 3);
  EXPECT_EQ(ns_dungeon::dungeon_cooltime_mgr::instance().max_count(), 5);
  EXPECT_EQ(order, (std::vector<std::string>{"count 2400", "reset 7200", "refresh"}));

  order.clear();
  // Two entry-count rows use the first; passed seconds beyond the hour count
  // as a fresh hour, so the clock does not ask again at once.
  deliver<&C::onRefreshAns>("0|1|6|1|20|2|end|1|5|9000|4|5|0|end|60|end");
  EXPECT_EQ(progress().get_item(S::DUNGEON_BOSS)->free_key(), 1);
  EXPECT_EQ(progress().get_item(S::DUNGEON_FIRE_MOUNTAIN)->free_key(), 2);
  EXPECT_EQ(order, (std::vector<std::string>{"keys", "count 3600", "reset 60", "refresh"}));
}

TEST_F(dungeon_requests, a_cut_refresh_answer_keeps_keys_counts_and_countdowns) {
  progress().get_item(S::DUNGEON_BOSS)->set_free_key(2);
  ns_dungeon::dungeon_cooltime_mgr::instance().set_info(4, 5, 100);
  int refreshes = 0;
  subscription done = dungeons().event_refresh_packet_receive.connect([&] { ++refreshes; });
  deliver<&C::onRefreshAns>("0|1|6|1|end|3|5");
  EXPECT_EQ(progress().get_item(S::DUNGEON_BOSS)->free_key(), 2);
  EXPECT_EQ(ns_dungeon::dungeon_cooltime_mgr::instance().count(), 4);
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(errors(), (std::vector<std::string>{"dungeon_refresh_ans"}));
}

TEST_F(dungeon_requests, the_refresh_names_the_playable_dungeons_or_the_running_one_alone) {
  ASSERT_TRUE(requests().dungeon_refresh());
  drain();
  in_battle(S::DUNGEON_MARTIN);
  ASSERT_TRUE(requests().dungeon_refresh());
  drain();
  EXPECT_EQ(sent("dungeon_refresh_req"),
            (std::vector<test_support::sent_form>{
                {{"uid", test_support::request_session::UID}, {"dungeon_list", "6,16"}, {"db_idx", "7"}},
                {{"uid", test_support::request_session::UID}, {"dungeon_list", "21"}, {"db_idx", "7"}}}));
  map::stage_info_mgr::instance().reset();
  in_battle(S::MAP);
  EXPECT_FALSE(requests().dungeon_refresh()) << "no dungeon stage is playable";
  EXPECT_EQ(progress().get_item(S::DUNGEON_BOSS)->free_key(), 1) << "the fixture's keys";
  EXPECT_EQ(ns_dungeon::dungeon_key_cooltime_mgr::instance().get_remain_sec_reset(), 7200);
}

}  // namespace
}  // namespace dungeon_test
