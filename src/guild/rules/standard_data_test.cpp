// The guild standards store: reward rows refused or sorted, first match wins.
#include <gtest/gtest.h>

#include <vector>

#include "guild/rules/standard_data_mgr.h"

namespace {

using ns_guild::standard_data_mgr;

TEST(guild_standards, reward_rows_without_a_rank_value_or_type_are_dropped_and_the_rest_sorted) {
  standard_data_mgr& store = standard_data_mgr::instance();
  store.reset();
  for (int32_t rank : {10, 1, 3}) EXPECT_TRUE(store.add_item_reward_score(0, rank, 0, 0, 100));
  // Each refused call has one bad field: rank 0, value 0 or type -1. The last two use rank 2,
  // which would show up between 1 and 3 in the sorted list if the row were kept.
  EXPECT_FALSE(store.add_item_reward_score(0, 0, 0, 0, 100));
  EXPECT_FALSE(store.add_item_reward_score(0, 2, 0, 0, 0));
  EXPECT_FALSE(store.add_item_reward_score(0, 2, -1, 0, 100));
  ASSERT_TRUE(store.sort_item_reward_score());
  std::vector<int32_t> ranks;
  for (const auto& each : *store.items_reward_score()) ranks.push_back(each->rank());
  EXPECT_EQ(ranks, (std::vector<int32_t>{1, 3, 10}));
  EXPECT_FALSE(store.is_exist()) << "only score rows make the standards held";
  store.reset();
}

TEST(guild_standards, look_ups_return_the_first_matching_row) {
  standard_data_mgr& store = standard_data_mgr::instance();
  // The store is one instance shared by the whole process, so the test empties it before and after
  // its own rows.
  store.reset();
  store.add_item_score(1, 1, 0, 30);
  // Same key as the row before but another score, so the look-up shows which one wins: 30, not 99.
  store.add_item_score(1, 1, 0, 99);
  store.add_item_score_monster(1, 10);
  ASSERT_NE(store.get_score_item(1, 1, 0), nullptr);
  EXPECT_EQ(store.get_score_item(1, 1, 0)->score(), 30);
  EXPECT_EQ(store.get_score_item(0, 1, 0), nullptr);
  EXPECT_EQ(store.get_score_item_monster(1)->score(), 10);
  EXPECT_TRUE(store.is_exist());
  store.reset();
}

}  // namespace
