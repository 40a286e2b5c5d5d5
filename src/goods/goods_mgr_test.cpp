#include <limits>
#include <string>
#include <vector>

#include "frame/lang_mgr.h"
#include "frame/test_content_dir.h"
#include "goods/counted_stores.h"
#include "goods/dungeon_key_info_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "ui/popup_test_support.h"

namespace ns_goods {
namespace {

using reward = ns_reward::reward_enum;
using ns_user::user_info_mgr;

class goods_mgr_test : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    // The text must be written before the language manager is initialised below. It holds all four
    // placeholders, so the shortage test can see what each one becomes.
    content_.write("lang/lang_eng", R"({"infos":[{"i":"NOT_ENOUGH_GOODS","s":"{0}{1}: {2} of {3}"}]})");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    // Runs before the refresh listener is connected, so nothing the reset announces lands in the
    // recorded list.
    goods().reset_goods();
    goods().set_links({.show_goods_shortage_popup =
                           [this](int32_t in_type, int64_t in_needed) {
                             shop_asked.push_back(std::to_string(in_type) + "x" + std::to_string(in_needed));
                             return true;
                           },
                       .str_reward_name = {},
                       .show_shop = {},
                       .show_ruby_shop = {}});
    refreshes_ = user_info_mgr::instance().event_goods_refresh.connect([this](int32_t t) { refreshed.push_back(t); });
  }
  void TearDown() override {
    // The shop callback captures this fixture while the manager outlives it, so the links are
    // dropped before the fixture is destroyed.
    goods().set_links({});
    goods().reset_goods();
    popup_fixture::TearDown();
  }
  static goods_mgr& goods() { return goods_mgr::instance(); }
  bool common_popup_opened() {
    step(3);
    return mgr().is_show(popup_test::index::COMMON_POPUP);
  }

  test_content_dir content_;
  // Holds the connection made in SetUp, whose callback writes to the list below.
  subscription refreshes_;
  std::vector<int32_t> refreshed;
  std::vector<std::string> shop_asked;
};

TEST_F(goods_mgr_test, the_wallet_has_no_cash_and_adds_something) {
  EXPECT_FALSE(goods().add_goods(reward::GOODS, goods_enum::CASH, 100, "", true, false));
  EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::CASH), 0);
  // Adding 0 passes the dispatcher's check, which bars only negative values; the refusal comes
  // from the wallet.
  EXPECT_FALSE(goods().add_goods(reward::GOODS, goods_enum::GOLD, 0, "", true, false));
  // Index 5 is one past KEY_STONE, the last wallet index.
  EXPECT_FALSE(goods().add_goods(reward::GOODS, 5, 10, "", true, false));

  // Every change that took is announced, with the after-process or without.
  EXPECT_TRUE(goods().add_goods(reward::GOODS, goods_enum::GOLD, 10, "", false, false));
  EXPECT_EQ(refreshed, (std::vector<int32_t>{goods_enum::GOLD}));
  EXPECT_TRUE(goods().add_goods(reward::GOODS, goods_enum::GOLD, 5, "", true, false));
  EXPECT_EQ(refreshed, (std::vector<int32_t>{goods_enum::GOLD, goods_enum::GOLD}));
  EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::GOLD), 15);
}

TEST_F(goods_mgr_test, a_wallet_add_past_the_64_bit_range_is_refused) {
  constexpr int64_t max = std::numeric_limits<int64_t>::max();
  // Leaves room for exactly 5 more, so the add of 10 below would overflow.
  ASSERT_TRUE(goods().set_goods(reward::GOODS, goods_enum::RUBY, max - 5));
  // Drops the announcement of the setup write, so the empty list at the end speaks for the refused
  // add alone.
  refreshed.clear();
  EXPECT_FALSE(goods().add_goods(reward::GOODS, goods_enum::RUBY, 10, "", true, false));
  EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::RUBY), max - 5);
  EXPECT_TRUE(refreshed.empty());
}

TEST_F(goods_mgr_test, a_short_gold_subtraction_keeps_the_gold_and_asks_the_shop) {
  goods().set_goods(reward::GOODS, goods_enum::GOLD, 30);
  // The same shortage is tried without and then with the popup flag, to show that the flag alone
  // decides whether the shop is asked.
  EXPECT_FALSE(goods().sub_goods(reward::GOODS, goods_enum::GOLD, 50, "", true, false, false));
  EXPECT_TRUE(shop_asked.empty());
  EXPECT_FALSE(goods().sub_goods(reward::GOODS, goods_enum::GOLD, 50, "", true, false, true));
  EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::GOLD), 30);
  // Not a hexadecimal number: the fixture joins goods type 0 (GOLD) and the needed amount 50 with
  // an x.
  EXPECT_EQ(shop_asked, (std::vector<std::string>{"0x50"}));

  goods().set_links({});  // no shop yet: no popup
  EXPECT_FALSE(goods().show_shortage_popup(reward::GOODS, goods_enum::GOLD, 50));
}

TEST_F(goods_mgr_test, counted_shortages_show_the_held_amount_in_red_except_for_tickets) {
  // The reset left no tickets, so taking one fails; the popup flag is on, yet the row for
  // HERO_FREE forbids the popup.
  EXPECT_FALSE(goods().sub_goods(reward::HERO_FREE, 0, 1, "", true, false, true));
  EXPECT_FALSE(common_popup_opened());

  goods().set_goods(reward::BOSS_INGREDIENT, 5, 1);
  EXPECT_FALSE(goods().sub_goods(reward::BOSS_INGREDIENT, 5, 3, "", true, false, true));
  EXPECT_EQ(goods().get_value(reward::BOSS_INGREDIENT, 5), 1);
  EXPECT_TRUE(common_popup_opened());
  // The text starts with the colon because no name link is set, which leaves {0} empty, and {1} is
  // filled with nothing.
  EXPECT_EQ(goods().str_shortage(reward::BOSS_INGREDIENT, 5, 3), ": <color=#FF0000>1</color> of 3");
}

TEST_F(goods_mgr_test, indices_are_checked_against_each_kind) {
  // EQUIPMENT_FREE accepts 0 to 30, so 31 and 30 test both sides of the limit.
  EXPECT_FALSE(goods().add_goods(reward::EQUIPMENT_FREE, 31, 1, "", true, false));
  EXPECT_TRUE(goods().add_goods(reward::EQUIPMENT_FREE, 30, 1, "", true, false));
  EXPECT_FALSE(goods().add_goods(reward::DUNGEON_KEY, 1, 1, "", true, false));
  EXPECT_TRUE(goods().add_goods(reward::DUNGEON_KEY, 0, 2, "", true, false));
  // Reads the store directly, proving that the add reached it and not just that the dispatcher
  // agrees with itself.
  EXPECT_EQ(ns_dungeon::dungeon_key_info_mgr::instance().get_count(), 2);

  struct read_case {
    int32_t type;
    int32_t index;
    int64_t expect;
  };
  // The -1 answers come from a nonzero index of a single-entry kind, an uncounted type and type
  // NONE. The final 1 is the ticket added above, so this loop depends on the earlier adds.
  for (const read_case& c : {read_case{reward::DUNGEON_KEY, 1, -1}, read_case{reward::REWARD_GACHA_ONE_MORE, 1, -1},
                             read_case{reward::SOUL_STONE, 9, 0}, read_case{reward::HERO, 3, -1},
                             read_case{reward::NONE, 0, -1}, read_case{reward::EQUIPMENT_FREE, 30, 1}})
    EXPECT_EQ(goods().get_value(c.type, c.index), c.expect) << c.type << "/" << c.index;
}

TEST_F(goods_mgr_test, a_server_value_is_announced_only_when_it_changes) {
  goods().set_goods(reward::GOODS, goods_enum::RUBY, 500);
  refreshed.clear();
  EXPECT_FALSE(goods().set_goods(reward::GOODS, goods_enum::RUBY, 500));
  EXPECT_TRUE(refreshed.empty());
  // Moves the amount away from 500, so that setting 500 again is a real change.
  goods().set_goods(reward::GOODS, goods_enum::RUBY, 400);
  refreshed.clear();
  EXPECT_TRUE(goods().set_goods(reward::GOODS, goods_enum::RUBY, 500));
  EXPECT_EQ(refreshed, (std::vector<int32_t>{goods_enum::RUBY}));
  EXPECT_FALSE(goods().set_goods(reward::GOODS, goods_enum::RUBY, -1));
}

TEST_F(goods_mgr_test, counted_kinds_take_only_32_bit_amounts) {
  // Widened to 64 bits before adding 1; in 32-bit arithmetic the sum would overflow.
  constexpr int64_t above = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  EXPECT_FALSE(goods().add_goods(reward::SOUL_STONE, 1, above, "", true, false));
  EXPECT_EQ(goods().get_value(reward::SOUL_STONE, 1), 0);
  // A server value is clamped where an add is refused: 2147484648 goes in and 2147483647 is read
  // back.
  EXPECT_TRUE(goods().set_goods(reward::SOUL_STONE, 1, above + 1000));
  EXPECT_EQ(goods().get_value(reward::SOUL_STONE, 1), std::numeric_limits<int32_t>::max());
  // Refused for the size of the request, before the store is asked.
  EXPECT_FALSE(goods().sub_goods(reward::SOUL_STONE, 1, above, "", true, false, false));
  EXPECT_EQ(goods().get_value(reward::SOUL_STONE, 1), std::numeric_limits<int32_t>::max());
}

TEST_F(goods_mgr_test, reset_zeroes_the_wallet_and_every_counted_kind) {
  // Samples the wallet, a kind with several indices and a kind whose highest index is 0.
  goods().set_goods(reward::GOODS, goods_enum::KEY_STONE, 9);
  goods().set_goods(reward::REWARD_BOX_KEY, 2, 3);
  goods().set_goods(reward::COLLECTION, 0, 4);
  EXPECT_TRUE(goods().reset_goods());
  EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::KEY_STONE), 0);
  EXPECT_EQ(goods().get_value(reward::REWARD_BOX_KEY, 2), 0);
  EXPECT_EQ(goods().get_value(reward::COLLECTION, 0), 0);
}

}  // namespace
}  // namespace ns_goods
