// The soldier stores: free indexes, inventory size, forced adds, SPECIAL
// kinds and the exp gain at the cap.
#include <gtest/gtest.h>

#include "frame/game_mgr.h"
#include "goods/user_info_mgr.h"
#include "heroes/soldier_buy.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_sell.h"
#include "heroes/soldier_test_fixture.h"
#include "heroes/unit_level_mgr.h"

namespace {

using ns_unit::soldier::soldier_info_mgr_my;
using ns_unit::soldier::soldier_store_links;

// The store and its hooks are reached through instance() and outlive a test, so the store is
// emptied on both sides of each test and the hooks are dropped afterwards. The hooks hold
// references to locals of the test body and must not be called once it has ended.
class soldier_store : public soldier_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    my().reset();
  }
  void TearDown() override {
    my().reset();
    soldier_store_links::instance() = {};
    fixture::TearDown();
  }
  static soldier_info_mgr_my& my() { return soldier_info_mgr_my::instance(); }
  // Puts a soldier at a chosen index, where add_item picks the index itself. A failed ASSERT_TRUE
  // leaves only this helper: the failure is recorded, but the calling test runs on.
  static void load(int in_inventory_index, int in_kind, int in_exp = 0) {
    ASSERT_TRUE(my().load_from_server(in_inventory_index, kind(in_kind), in_exp, 0, false, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0, 0, 0));
  }
};

TEST_F(soldier_store, adds_take_the_smallest_free_index_and_send_the_add) {
  for (int key : {0, 1, 3}) load(key, 0);
  int sent = 0;
  soldier_store_links::instance().send_add = [&](const auto&, int32_t in_type, int32_t in_index, int64_t in_value,
                                                  bool in_is_buy, bool) {
    EXPECT_EQ(in_type, 0);
    EXPECT_EQ(in_index, 0);
    EXPECT_EQ(in_value, 1000);
    EXPECT_TRUE(in_is_buy);
    // Counts the call and answers true in one expression.
    return ++sent > 0;
  };
  // Indexes 0, 1 and 3 are taken, so the first add fills the gap at 2 and the second goes to 4.
  EXPECT_EQ(my().add_item(kind(0), 0, 1000, true, false, true), 2);
  EXPECT_EQ(my().add_item(kind(0), 0, 1000, true, false, true), 4);
  EXPECT_EQ(sent, 2);
  EXPECT_EQ(my().get_item(4)->use_cost(), 1000);
  EXPECT_EQ(my().last_add_inventory_index(), 4);
  // The list keeps insertion order, so 2 stands after 3.
  EXPECT_EQ(my().index_list(), (std::vector<int32_t>{0, 1, 3, 2, 4}));
  EXPECT_FALSE(my().remove_item(7, true));
  EXPECT_EQ(my().add_item(kind(20), -1, 0, true, true, false), -1);  // no row
}

TEST_F(soldier_store, inventory_size_and_full_store) {
  int events = 0;
  soldier_store_links::instance().event_inventory_refresh = [&] { ++events; };
  // The size stays within 100 to 300: 50 is raised and 400 is lowered. Each of these two calls
  // raises one refresh event.
  my().inventory_count_set(50, false);
  EXPECT_EQ(my().inventory_count(), 100);
  my().inventory_count_set(400, false);
  EXPECT_EQ(my().inventory_count(), 300);
  EXPECT_EQ(events, 2);
  my().inventory_count_set(100, false);
  for (int key = 0; key < 96; ++key) load(key, 0);
  // With 96 of 100 places taken, 4 more soldiers fit and 5 do not.
  EXPECT_TRUE(my().is_inventory_max(5));
  EXPECT_FALSE(my().is_inventory_max(4));
  for (int key = 96; key < 100; ++key) load(key, 0);
  // On a full store, asking for 0 places gives the same answer as asking for 1.
  EXPECT_EQ(my().is_inventory_max(0), my().is_inventory_max(1));
  // The plain add is refused at 100 of 100. The forced one goes past the size and takes index 100,
  // the smallest one free after 0 to 99.
  EXPECT_EQ(my().add_item(kind(0), 0, 1000, true, false, true), -1);
  EXPECT_EQ(my().add_item(kind(0), -1, 0, true, true, false), 100);
  EXPECT_EQ(my().count(), 101);
}

TEST_F(soldier_store, second_special_kind_is_refused_even_forced) {
  EXPECT_EQ(my().add_item(kind(7), -1, 0, true, true, false), 0);
  // Forcing gets past a full store but not past a second soldier of the same SPECIAL kind; the
  // query and the add agree on that.
  EXPECT_FALSE(my().can_add_item(kind(7), true));
  EXPECT_EQ(my().add_item(kind(7), -1, 0, true, true, false), -1);
  // A SPECIAL soldier has no additions object at all, not one filled with zeros.
  EXPECT_EQ(my().get_item(0)->stat_add(), nullptr);
}

TEST_F(soldier_store, exp_gain_stops_at_the_cap_start) {
  const int32_t cap_start = ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, 30);
  // One exp short of level 30, the cap of kind 0, so a gain of 500 is cut to 1. The cost of 70 is
  // still booked in full. After that nothing is left to gain and the result is -1, as it is for
  // index 9, which holds no soldier.
  load(0, 0, cap_start - 1);
  EXPECT_EQ(my().add_exp(0, 500, 70, true, 0, 0, false), 1);
  EXPECT_EQ(my().get_item(0)->use_cost(), 70);
  EXPECT_EQ(my().add_exp(0, 500, 70, true, 0, 0, false), -1);  // at the cap
  EXPECT_EQ(my().add_exp(9, 500, 70, true, 0, 0, false), -1);
}

}  // namespace

namespace {

using ns_goods::goods_enum;

// Gold goes from 5000 to 4000 with the first kind 7, stays there when the second is refused, and
// drops to 3000 with kind 0. The unchanged count shows that the refusal added no soldier either.
TEST_F(soldier_store, a_purchase_the_store_would_refuse_costs_nothing) {
  ns_user::user_info_mgr& user = ns_user::user_info_mgr::instance();
  user.set_goods(goods_enum::GOLD, 5000);
  const ns_unit::soldier::util_buy buying;
  game_mgr::instance().reset_action_time();
  EXPECT_TRUE(buying.buy(kind(7)));  // SPECIAL, 1000 gold
  EXPECT_EQ(user.get_goods(goods_enum::GOLD), 4000);
  game_mgr::instance().reset_action_time();
  EXPECT_FALSE(buying.buy(kind(7)));  // a second one
  EXPECT_EQ(user.get_goods(goods_enum::GOLD), 4000);
  EXPECT_EQ(my().count(), 1);
  game_mgr::instance().reset_action_time();
  EXPECT_TRUE(buying.buy(kind(0)));
  EXPECT_EQ(user.get_goods(goods_enum::GOLD), 3000);
  // The price paid is kept as use_cost, the amount a later sale is worked out from.
  EXPECT_EQ(my().get_item(1)->use_cost(), 1000);
}

}  // namespace

namespace {

using ns_unit::soldier::soldier_info;
using ns_unit::soldier::util_sell;

TEST_F(soldier_store, sale_price_is_six_tenths_of_what_was_paid) {
  struct sale {
    int64_t use_cost;
    int32_t price;
  };
  // Bought at 1000 plus 700 of levels; a reward (nothing paid, row cost
  // 1000); halves and fractions round to the nearest, halves to even.
  for (const sale& c : std::vector<sale>{{1700, 1020}, {0, 600}, {5, 3}, {1, 1}, {4, 2}}) {
    SCOPED_TRACE(c.use_cost);
    soldier_info soldier(0, ns_team::team_enum::MY_TEAM, kind(0));
    soldier.set_use_cost(c.use_cost);
    // 1700 * 0.6 is 1020 and 5 * 0.6 is exactly 3, while 0.6 rounds up to 1 and 2.4 down to 2.
    // sell_internal gets only the soldier and must reach the same price as the call that is handed
    // the row.
    EXPECT_EQ(util_sell::get_sell_cost(&soldier, table().get_data_using_index(0).get()), c.price);
    EXPECT_EQ(util_sell::sell_internal(&soldier), c.price);
  }
  soldier_info special(0, ns_team::team_enum::MY_TEAM, kind(7));
  // -1 marks a soldier that cannot be sold, which keeps it apart from a real price.
  EXPECT_EQ(util_sell::sell_internal(&special), -1);
  soldier_info locked(0, ns_team::team_enum::MY_TEAM, kind(0));
  locked.toggle_lock();
  EXPECT_FALSE(util_sell::is_sell_enable(&locked));
}

}  // namespace
