/*
 * Checks the level rule, the level record, the gold prices and the top of the 32-bit range against
 * the shared manager. The cases need no set-up and do not depend on each other's order. The
 * expected figures rest on base 20 and increment 24, under which levels 2, 3 and 4 start at 20, 64
 * and 156; changing either constant means working them out again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "heroes/unit_level_mgr.h"

namespace {

using ns_unit::unit_enum;
const ns_unit::unit_level_mgr& levels() { return ns_unit::unit_level_mgr::instance(); }

TEST(unit_level_mgr, levels_and_starts_follow_the_rule) {
  struct row {
    int32_t exp, lv;
  };
  // 19 and 20, like 155 and 156, lie on either side of a level start and pin the >= comparison; -5
  // shows that a negative total counts as level 1.
  for (const row& r : {row{-5, 1}, row{0, 1}, row{19, 1}, row{20, 2}, row{155, 3}, row{156, 4}, row{3060, 10},
                       row{10'744'700, 140}})
    EXPECT_EQ(levels().get_level(unit_enum::HERO, r.exp), r.lv) << r.exp;
  EXPECT_EQ(levels().get_exp(unit_enum::HERO, 1), 0);
  EXPECT_EQ(levels().get_exp(unit_enum::HERO, 140), 10'744'700);
  EXPECT_EQ(levels().get_exp(unit_enum::HERO, 0), -1);
  EXPECT_EQ(levels().get_level(unit_enum::MONSTER, 100), -1);
  EXPECT_FALSE(levels().make_data(unit_enum::MONSTER, 100));
}

TEST(unit_level_mgr, level_record_of_a_soldier) {
  const auto data = levels().make_data(unit_enum::SOLDIER, 100);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->lv(), 3);
  EXPECT_EQ(data->start_exp(), 64);
  EXPECT_EQ(data->next_exp(), 156);
  EXPECT_EQ(data->remain_exp(), 56);
  EXPECT_FLOAT_EQ(data->progress_ratio(), 36.0f / 92.0f);
  EXPECT_FLOAT_EQ(levels().get_exp_ratio(unit_enum::SOLDIER, 100), 36.0f / 92.0f);
  EXPECT_EQ(levels().get_exp_ratio(unit_enum::HERO, 64), 0.0f);
}

TEST(unit_level_mgr, prices) {
  EXPECT_EQ(levels().get_cost(unit_enum::HERO, 44), 2200);
  EXPECT_EQ(levels().get_cost(unit_enum::SOLDIER, 44), 1540);
  EXPECT_EQ(levels().get_cost(unit_enum::MONSTER, 44), 0);
  EXPECT_EQ(levels().get_cost(unit_enum::HERO, 0), 0);
  // Turned down for its type before the player's gold is touched, so no player data is needed.
  EXPECT_FALSE(levels().buy_exp(unit_enum::MONSTER, 10));
}

// Totals near 2^31 used to run the rule forever; the 64-bit count ends at once.
TEST(unit_level_mgr, the_largest_total_ends_at_level_813) {
  const auto started = std::chrono::steady_clock::now();
  const auto data = levels().make_data(unit_enum::HERO, std::numeric_limits<int32_t>::max());
  ASSERT_TRUE(data);
  EXPECT_EQ(data->lv(), 813);
  EXPECT_EQ(data->start_exp(), 2'141'562'304);
  EXPECT_EQ(data->next_exp(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(levels().get_exp(unit_enum::HERO, 813), 2'141'562'304);
  // The start of level 814 no longer fits in 32 bits, so the search stops there with -1.
  EXPECT_EQ(levels().get_exp(unit_enum::HERO, 900), -1);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

}  // namespace
