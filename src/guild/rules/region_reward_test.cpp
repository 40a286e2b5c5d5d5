// The region owner table and the region reward: periods, single-precision
// values rounded halves to even, team ranks, the countdown's shortest time.
#include <gtest/gtest.h>

#include <vector>

#include "frame/game_info_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/util_str.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/rules/util_stage_reward.h"
#include "world_map/stage_data_mgr.h"

namespace {

using ns_guild::guild_stage_info_mgr;

// The stage and owner tables are singletons, so they are emptied before and after each test. The
// player is uid "me" in team 1, which my_region() relies on to make a region the player's own.
class region_reward : public ::testing::Test {
 protected:
  void SetUp() override {
    map::stage_data_mgr::instance().reset();
    table().reset();
    game_info_mgr::instance().set_uid("me");
    ns_guild::guild_info_mgr::instance().set_my_team(1);
    ns_guild::guild_info_mgr::instance().set_my_grade(0);
  }
  void TearDown() override {
    map::stage_data_mgr::instance().reset();
    table().reset();
    ns_guild::guild_info_mgr::instance().reset();
  }
  static guild_stage_info_mgr& table() { return guild_stage_info_mgr::instance(); }
  // A stage whose whole region reward is `in_full`, held by the player with `in_remain` seconds left.
  static int32_t my_region(int32_t in_full, int32_t in_remain) {
    // Each call adds a new stage, so a test can hold several regions at once and tell them apart
    // by the returned index.
    const map::stage_data_ptr stage = map::stage_data_mgr::instance().add_item();
    stage->guild_data()->set_reward_type(0);
    stage->guild_data()->set_reward_index(0);
    stage->guild_data()->set_reward_value(in_full);
    const auto item = table().get_item(stage->index(), true);
    item->set_guild_type(1);
    item->set_uid("me");
    item->set_reward_cooltime_sec(in_remain);
    return stage->index();
  }
  // Sets the team alone, with no uid and no stage behind the row, which is enough for counting and
  // ranking.
  static void owned(int32_t in_stage, int32_t in_team) { table().get_item(in_stage, true)->set_guild_type(in_team); }

  ns_guild::util_stage_reward reward_;
};

// The rows follow (43200 - remaining) / 1800 rounded down and held within 0 to 24: 41401 leaves
// 1799 s gathered, so 0 periods, and 41400 leaves 1800 s, so 1. A remaining time above 43200 would
// come out negative and gives 0.
TEST_F(region_reward, periods_count_whole_half_hours_since_the_last_take_within_0_to_24) {
  const struct {
    int32_t remain, periods;
  } cases[] = {{43200, 0}, {41401, 0}, {41400, 1}, {0, 24}, {-1, 24}, {50000, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(reward_.calc_stage_reward_period(my_region(2400, c.remain)), c.periods) << "remaining " << c.remain;
  // A missing stage answers -1, which keeps it apart from a region with 0 periods gathered.
  EXPECT_EQ(reward_.calc_stage_reward_period(99), -1) << "no such stage";
}

// The value is full * periods / 24. Exact halves go to the even neighbour: 100 over 3 periods is
// 12.5 and gives 12, 60 over 1 is 2.5 and gives 2, 36 over 1 is 1.5 and gives 2.
TEST_F(region_reward, values_are_single_precision_rounded_halves_to_even) {
  const struct {
    int32_t full, periods, value;
  } cases[] = {{100, 1, 4}, {100, 3, 12}, {100, 23, 96}, {100, 24, 100}, {60, 1, 2}, {36, 1, 2}, {7, 1, 0}, {7, 2, 1}};
  // The region is fully gathered (0 s left), yet the period count passed in decides the value.
  for (const auto& c : cases)
    EXPECT_EQ(reward_.calc_stage_reward(my_region(c.full, 0), c.periods), c.value) << c.full << " over " << c.periods;
}

TEST_F(region_reward, a_region_with_nothing_gathered_yet_gives_no_take) {
  // No period has passed at 43200 s left, so the value is -1, while `tiny` reaches a real period
  // whose 7 / 24 = 0.29 rounds to 0. Both must yield no reward data.
  const int32_t fresh = my_region(100, 43200);
  const int32_t tiny = my_region(7, 41400);  // one period of 7 rounds to 0
  EXPECT_EQ(reward_.calc_stage_reward(fresh), -1);
  EXPECT_EQ(reward_.make_guild_stage_reward_data(fresh), nullptr);
  EXPECT_EQ(reward_.make_guild_stage_reward_data(tiny), nullptr);
  // Checked before the full region is added below, since one region with a value is enough to
  // enable the take.
  EXPECT_FALSE(reward_.is_enable_take_reward());
  EXPECT_FALSE(reward_.take_stage_reward_all()) << "nothing to send";
  const auto made = reward_.make_guild_stage_reward_data(my_region(100, 0));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->reward_value(), 100);
  EXPECT_EQ(made->reward_period(), 24);
  EXPECT_TRUE(reward_.is_enable_take_reward());
}

// Teams 0 and 1 hold five regions each and share rank 1. Team 2 with three gets rank 3, not 2,
// because two teams are ahead of it.
TEST_F(region_reward, teams_rank_by_regions_and_share_a_rank_on_equal_counts) {
  for (int32_t stage : {0, 1, 2, 3, 4}) owned(stage, 0);
  for (int32_t stage : {5, 6, 7, 8, 9}) owned(stage, 1);
  for (int32_t stage : {10, 11, 12}) owned(stage, 2);
  owned(13, -1);  // unowned counts for no team
  EXPECT_EQ(table().get_rank(0), 1);
  EXPECT_EQ(table().get_rank(1), 1);
  EXPECT_EQ(table().get_rank(2), 3);
  EXPECT_EQ(table().get_guild_region_count(-1), 0);
  // The unowned region 13 is still listed, though it counts for no team.
  EXPECT_EQ(table().index_list(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

// The region with 0 s left is full and must not win the minimum, so of 0, 500 and 30 the answer is
// 30.
TEST_F(region_reward, the_countdown_waits_for_the_shortest_positive_time_and_lowers_by_one) {
  EXPECT_EQ(table().reward_cooltime_remain_sec_min(), -1) << "empty table";
  EXPECT_FALSE(table().check_start_stage_reward_timer());
  EXPECT_EQ(table().my_region_count(), 0);
  const int32_t a = my_region(100, 0), b = my_region(100, 500), c = my_region(100, 30);
  EXPECT_EQ(table().reward_cooltime_remain_sec_min(), 30);
  EXPECT_TRUE(table().stage_reward_reduce_cooltime(1));
  // A step of 0 is refused and changes nothing: the times below show a single lowering, 500 to 499
  // and 30 to 29.
  EXPECT_FALSE(table().stage_reward_reduce_cooltime(0));
  EXPECT_EQ(table().get_item(a, false)->reward_cooltime_sec(), 0) << "a full region stays full";
  EXPECT_EQ(table().get_item(b, false)->reward_cooltime_sec(), 499);
  EXPECT_EQ(table().get_item(c, false)->reward_cooltime_sec(), 29);
  EXPECT_EQ(table().my_region_count(), 3);
}

// The last constructor argument, the period count 5, moves to second place in the text, right
// after the stage index. A type of -1 gives an empty string, as a null row does.
TEST_F(region_reward, a_reward_row_is_five_numbers_joined_by_bars) {
  const ns_guild::util_str util;
  const ns_guild::guild_stage_reward_data row(12, 0, 0, 625, 5);
  EXPECT_EQ(util.make_str_guild_stage_reward_data(&row), "12|5|0|0|625");
  const ns_guild::guild_stage_reward_data no_type(12, -1, 0, 625, 5);
  EXPECT_EQ(util.make_str_guild_stage_reward_data(&no_type), "");
  EXPECT_EQ(util.make_str_guild_stage_reward_data(nullptr), "");
}

}  // namespace
