/*
 * Checks the value types behind rewards: when a single row counts as valid, how a list merges and
 * prints its rows, and how a ranged row draws its amount. Each case builds its own objects. The
 * draw case alone relies on a shared source of randomness, which it seeds first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/random.h"
#include "goods/reward_data_list.h"
#include "goods/reward_minmax_data.h"

namespace ns_reward {
namespace {

TEST(reward_data_test, validity_needs_a_type_and_a_positive_value_not_an_index) {
  EXPECT_FALSE(reward_data().is_valid());
  EXPECT_FALSE(reward_data(0, 1, 0).is_valid());
  EXPECT_TRUE(reward_data(0, -1, 5).is_valid());

  // A copy of a null source reads back type and index -1 but value 0, and the write of 10 leaves
  // no trace.
  reward_data absent(static_cast<const reward_data*>(nullptr));
  absent.set_value(10);  // no holder: ignored
  EXPECT_EQ(absent.type(), -1);
  EXPECT_EQ(absent.index(), -1);
  EXPECT_EQ(absent.value(), 0);
  EXPECT_FALSE(reward_full_data(nullptr).is_valid());

  const reward_data source(12, 3, 4'000'000'000LL);
  const reward_data copy(&source);
  EXPECT_EQ(copy.value(), 4'000'000'000LL);
  // 4,000,000,000 is past the 32-bit maximum of 2,147,483,647, so the int form wraps to
  // -294,967,296 while value() keeps the full number.
  EXPECT_EQ(copy.value_int(), static_cast<int32_t>(4'000'000'000LL));
}

TEST(reward_data_list_test, merges_by_type_and_index_in_first_arrival_order) {
  reward_data_list list;
  EXPECT_TRUE(list.add_item(3, 7, 1));
  EXPECT_TRUE(list.add_item(0, 0, 500));
  EXPECT_TRUE(list.add_item(3, 7, 1));
  EXPECT_FALSE(list.add_item(3, 7, 0));
  EXPECT_FALSE(list.add_item(-1, 7, 1));
  // The list is stricter than is_valid(): index -1 passes for a lone reward_data but is refused
  // here.
  EXPECT_FALSE(list.add_item(3, -1, 1));
  EXPECT_FALSE(list.add_item(nullptr));

  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.get_item(0)->value(), 2);
  EXPECT_EQ(list.get_item(3, 7), list.get_item(0));
  EXPECT_EQ(list.get_item(2), nullptr);
  EXPECT_EQ(list.str_list(), "3|7|2,0|0|500");
}

TEST(reward_data_list_test, a_merge_past_the_64_bit_limit_stays_at_the_limit) {
  constexpr int64_t top = std::numeric_limits<int64_t>::max();
  reward_data_list list;
  EXPECT_TRUE(list.add_item(0, 0, top));
  EXPECT_TRUE(list.add_item(0, 0, top));
  // The add still answers true at the limit, so the result does not tell a capped amount from a
  // full one.
  EXPECT_TRUE(list.add_item(0, 0, 1));
  EXPECT_EQ(list.get_item(0, 0)->value(), top);
}

TEST(reward_data_list_test, text_form_skips_invalid_rows) {
  reward_data_list list;
  EXPECT_EQ(list.str_list(), "");
  list.add_item(0, 0, 500);
  list.add_item(12, 3, 2);
  list.add_item(1, 5, 1);
  // Writing to the held row goes around the check in add_item(), which would have refused a 0.
  list.get_item(2)->set_value(0);  // no longer valid
  EXPECT_EQ(list.str_list(), "0|0|500,12|3|2");
}

TEST(reward_minmax_data_test, draws_inclusive_ranges_and_checks_validity) {
  engine::logic_random().seed(7);
  EXPECT_EQ(reward_minmax_data(0, 0, 5, 5).random_value(), 5);
  std::set<int32_t> seen;
  const reward_minmax_data range(0, 0, 1, 3);
  // The chance that 200 draws miss one of three values is negligible, and the fixed seed makes the
  // run repeatable.
  for (int i = 0; i < 200; ++i) seen.insert(range.random_value());
  EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3}));

  EXPECT_FALSE(reward_minmax_data().is_valid());
  EXPECT_FALSE(reward_minmax_data(0, 0, 0, 0).is_valid());
  EXPECT_FALSE(reward_minmax_data(0, 0, 3, 2).is_valid());
  EXPECT_TRUE(reward_minmax_data(0, 0, 0, 4).is_valid());
}

}  // namespace
}  // namespace ns_reward
