/*
 * Tests the counted stores, mostly through the hero_free store, whose changes the fixture records
 * in announced. Changes are made first, then step runs the one-frame timers, so a check before
 * step sees the new count but no announcement. The last test checks that other stores reach their
 * own listeners.
 */
#include <limits>

#include "goods/collection.h"
#include "goods/counted_stores.h"
#include "goods/reward_box_key_info_mgr.h"
#include "goods/reward_gacha_one_more.h"
#include "goods_test_fixture.h"

namespace ns_goods {
namespace {

using hero_free = ns_unit::hero::hero_free_info_mgr;
using goods_test::fixture;

class goods_info_mgr_test : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    step();  // the resets' own announcements
    // Cleared after the step, not before it, or the lines from the resets would lead the list in
    // each test.
    announced.clear();
  }
  static hero_free& store() { return hero_free::instance(); }
};

TEST_F(goods_info_mgr_test, an_add_creates_the_entry_and_announces_it_the_next_frame) {
  EXPECT_FALSE(store().add_item(1, 0, false, false, ""));
  EXPECT_TRUE(store().add_item(1, 3, false, false, ""));
  EXPECT_EQ(store().get_count(1), 3);
  EXPECT_TRUE(announced.empty());
  step();
  EXPECT_EQ(announced, (std::vector<std::string>{"hero_free 1"}));

  // Two changes in one frame: two announcements in the next.
  store().add_item(1, 1, false, false, "");
  store().add_item(2, 1, false, false, "");
  step();
  // The list was not cleared, so its first line is still the one from the earlier add.
  EXPECT_EQ(announced, (std::vector<std::string>{"hero_free 1", "hero_free 1", "hero_free 2"}));
}

TEST_F(goods_info_mgr_test, subtraction_and_server_values_never_go_below_zero) {
  store().add_item(0, 2, false, false, "");
  EXPECT_TRUE(store().sub_item(0, 2, false, false, ""));
  EXPECT_EQ(store().get_count(0), 0);
  EXPECT_FALSE(store().sub_item(0, 1, false, false, ""));
  // has_item needs a wanted count above 0, so asking for 0 is false whatever is held.
  EXPECT_FALSE(store().has_item(0, 0));

  EXPECT_FALSE(store().set_item(0, -1));
  EXPECT_TRUE(store().set_item(2, 5));
  step();
  // Drops the lines of the earlier changes, so the one left at the end can only come from the
  // set_count call below.
  announced.clear();
  EXPECT_FALSE(store().set_item(2, 5));
  // -1 on a held 0 differs before the clamp: a change, announced.
  EXPECT_TRUE(store().set_count(0, -1, false, true));
  EXPECT_EQ(store().get_count(0), 0);
  step();
  EXPECT_EQ(announced, (std::vector<std::string>{"hero_free 0"}));
  // Index 0 stays listed although its count fell to 0, and comes first because it was added first.
  EXPECT_EQ(*store().index_list(), (std::vector<int32_t>{0, 2}));
}

TEST_F(goods_info_mgr_test, an_add_past_the_32_bit_range_is_refused_and_keeps_the_count) {
  constexpr int32_t max = std::numeric_limits<int32_t>::max();
  ASSERT_TRUE(store().set_item(1, max - 1));
  // 2,147,483,646 + 2 is one past the limit. The sum is taken in 64 bits, so it is refused before
  // the count changes, and before the report that the true flag asks for.
  EXPECT_FALSE(store().add_item(1, 2, false, true, "overflow"));
  EXPECT_EQ(store().get_count(1), max - 1);
  // Adding 1 lands exactly on the limit, which is still allowed.
  EXPECT_TRUE(store().add_item(1, 1, false, false, ""));
  EXPECT_EQ(store().get_count(1), max);
}

TEST_F(goods_info_mgr_test, total_count_sums_every_entry) {
  store().set_item(0, 2);
  // Creates the entry yet returns false, because a new entry already counts 0; the sum is 2 + 0 +
  // 7.
  store().set_item(1, 0);
  store().set_item(2, 7);
  EXPECT_EQ(store().total_count(), 9);
  store().reset();
  EXPECT_EQ(store().total_count(), 0);
}

TEST_F(goods_info_mgr_test, each_store_announces_to_its_own_owner) {
  using ns_collection::collection_enum;
  std::vector<int> collection;
  subscription c = ns_collection::collection_mgr::instance().event_refresh.connect(
      [&](collection_enum::index i) { collection.push_back(i); });
  int one_more = 0;
  subscription o =
      ns_reward_gacha_one_more::reward_gacha_one_more_mgr::instance().event_refresh.connect([&] { ++one_more; });

  EXPECT_TRUE(ns_collection::collection_info_mgr::instance().add_item(collection_enum::FLAG, 2, false, false, ""));
  EXPECT_TRUE(ns_reward_gacha_one_more::reward_gacha_one_more_info_mgr::instance().add_item(1, false, false, ""));
  EXPECT_TRUE(ns_reward_box_key::reward_box_key_info_mgr::instance().add_item(ns_reward_box_key::reward_box_key_enum::B,
                                                                              1, false, false, ""));
  // The 2 is the number of flags added above; this line arrives without a step, unlike the refresh
  // events below.
  EXPECT_EQ(announced, (std::vector<std::string>{"mission 2"}));  // at once, with the added count
  step();
  // The collection's owner is told the index that changed, not its count.
  EXPECT_EQ(collection, (std::vector<int>{collection_enum::FLAG}));
  EXPECT_EQ(one_more, 1);
  EXPECT_EQ(announced, (std::vector<std::string>{"mission 2"}));  // keys tell nobody
}

}  // namespace
}  // namespace ns_goods
