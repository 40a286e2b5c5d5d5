/*
 * Checks the product catalogue, the buy counts and the shop table through their process-wide
 * managers. The fixture loads the texts, rebuilds the catalogue and clears the counts before each
 * test, since these singletons outlive a single test. Tests that read shop rows load the local
 * table themselves. Expected values repeat the catalogue's numbers, so a change to a product's
 * amount, limit or place in the fill order has to be made here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/lang_mgr.h"
#include "goods/goods_mgr.h"
#include "shop/iap_data_mgr.h"
#include "shop/iap_info_mgr.h"
#include "shop/shop_data.h"
#include "shop/shop_mgr.h"
#include "ui/pic_enums.h"

namespace {

using ns_shop::iap::iap_data_mgr;
using ns_shop::iap::iap_info_mgr;
using category = ns_shop::iap::iap_enum::category;

class catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    // The texts come first because the catalogue's reset copies titles and the FREE cost text into
    // its products.
    lang_mgr::instance().init(true);
    iap_data_mgr::instance().reset();
    counts().reset();
  }
  void TearDown() override { counts().reset(); }
  static iap_info_mgr& counts() { return iap_info_mgr::instance(); }
  static const ns_shop::iap::iap_data& product(const std::string& in_id) {
    const auto item = iap_data_mgr::instance().get_item(in_id);
    EXPECT_NE(item, nullptr) << in_id;
    // EXPECT_NE does not stop the test, so a missing id still needs an object to refer to; being
    // static, it outlives the call. A found product stays valid after the local pointer is gone
    // because the catalogue holds it until its next reset.
    static const ns_shop::iap::iap_data none("", "", "", category::NONE, 0);
    return item ? *item : none;
  }
};

TEST_F(catalogue, holds_the_34_products_in_insertion_order) {
  const std::vector<std::string> expected = {
      "star1",    "star2",    "star3",    "star4",    "star5",    "star6",    "star2x1",  "star2x2",  "star2x3",
      "star2x4",  "star2x5",  "star2x6",  "daily1",   "daily2",   "daily3",   "daily4",   "weekly1",  "weekly2",
      "weekly3",  "weekly4",  "monthly1", "monthly2", "monthly3", "monthly4", "monthly5", "monthly6", "period1",
      "period2",  "infinity", "ruby1",    "ruby2",    "keystone1", "keystone2", "keystone3"};
  // The order is that of the fill steps: six star packs, six double packs, fourteen daily, weekly
  // and monthly packages, two period packages, then infinity, two ruby and three key stone
  // products.
  EXPECT_EQ(iap_data_mgr::instance().index_list(), expected);
  EXPECT_EQ(iap_data_mgr::instance().get_item("star7"), nullptr);
  EXPECT_EQ(iap_data_mgr::instance().get_item(""), nullptr);
}

TEST_F(catalogue, titles_costs_and_rewards_follow_the_table) {
  // The double pack's title names its base amount; its reward is twice that.
  const auto& double_pack = product("star2x4");
  EXPECT_NE(double_pack.title().find("3,600x2"), std::string::npos) << double_pack.title();
  // ASSERT, not EXPECT: the next line indexes the list and must not run when it is empty.
  ASSERT_EQ(double_pack.reward_items().size(), 1u);
  EXPECT_EQ(double_pack.reward_items()[0]->value(), 7200);
  EXPECT_EQ(product("daily1").cost(), lang_mgr::instance().get_text("FREE"));
  EXPECT_FALSE(product("daily2").cost().empty());
  EXPECT_NE(product("daily2").cost(), product("daily1").cost());
  // Both sides come from the same function, so the next line checks separately that the day count
  // reaches the title.
  EXPECT_EQ(product("period1").title(), iap_data_mgr::str_period_title(1, 30));
  EXPECT_NE(product("period1").title().find("30"), std::string::npos);
  // Zero days and a package number other than 1 or 2 each give an empty title.
  EXPECT_EQ(iap_data_mgr::str_period_title(1, 0), "");
  EXPECT_EQ(iap_data_mgr::str_period_title(3, 30), "");
  EXPECT_EQ(product("keystone2").title(), lang_mgr::instance().get_text("KEY_STONE") + " x2,200");
  // Position lookups, and the one-time rewards of the period packages.
  EXPECT_EQ(product("infinity").get_reward(0), nullptr);
  // daily2 has four rewards, so position 3 is the last one and 4 is already past the end.
  const auto premium = product("daily2").get_reward(3);
  ASSERT_NE(premium, nullptr);
  EXPECT_EQ(premium->type(), ns_reward::reward_enum::EQUIPMENT_FREE);
  // 25 is the catalogue's EQUIP_PREMIUM pick kind.
  EXPECT_EQ(premium->index(), 25);
  EXPECT_EQ(product("daily2").get_reward(4), nullptr);
  EXPECT_EQ(product("daily2").get_reward(-1), nullptr);
  ASSERT_EQ(product("period2").direct_reward_items().size(), 1u);
  EXPECT_EQ(product("period2").direct_reward_items()[0]->type(), ns_reward::reward_enum::HERO_FREE);
  EXPECT_TRUE(product("star1").direct_reward_items().empty());
}

TEST_F(catalogue, free_products_and_the_sold_out_rule) {
  struct row {
    const char* id;
    bool is_free;
    int32_t bought;
    bool sold_out;
  };
  // With a limit of 1, one purchase sells a product out and none does not. star3 and ruby1 carry
  // the limit -1, so even 99 purchases leave star3 on sale.
  const row rows[] = {
      {"daily1", true, 1, true},    {"daily1", true, 0, false},    {"monthly1", true, 1, true},
      {"daily2", false, 1, true},   {"star3", false, 99, false},  {"star2x1", false, 1, true},
      {"ruby1", false, 5, false},
  };
  for (const row& r : rows) {
    EXPECT_EQ(iap_data_mgr::instance().is_free(r.id), r.is_free) << r.id;
    EXPECT_EQ(product(r.id).is_sold_out(r.bought), r.sold_out) << r.id << " " << r.bought;
  }
  // An id outside the catalogue counts as not free.
  EXPECT_FALSE(iap_data_mgr::instance().is_free("unknown"));
}

TEST_F(catalogue, buy_counts_take_only_catalogue_products_and_non_negative_counts) {
  EXPECT_EQ(counts().add_item("daily1", 2), 1);
  EXPECT_EQ(counts().get_buy_count("daily1"), 2);
  EXPECT_EQ(counts().add_item("daily1", -1), 0);
  EXPECT_EQ(counts().add_item("nothing", 1), 0);
  // The refused -1 must leave the earlier count of 2 in place.
  EXPECT_EQ(counts().get_buy_count("daily1"), 2);
  EXPECT_EQ(counts().get_item("nothing"), nullptr);
  // The first call has no earlier record to build on and starts at 1; the second brings the count
  // to 2.
  EXPECT_EQ(counts().add_buy_count("weekly2"), 1);
  EXPECT_EQ(counts().add_buy_count("weekly2"), 1);
  EXPECT_EQ(counts().get_buy_count("weekly2"), 2);
  EXPECT_EQ(counts().add_buy_count("nothing"), 0);
  // Ids appear in the order they were first counted, and the refused "nothing" leaves no entry.
  EXPECT_EQ(counts().index_list(), (std::vector<std::string>{"daily1", "weekly2"}));
  counts().reset();
  EXPECT_EQ(counts().get_buy_count("daily1"), 0);
  EXPECT_TRUE(counts().index_list().empty());
}

TEST_F(catalogue, the_free_item_is_the_first_free_package_not_bought) {
  const ns_shop::shop_mgr& shop = ns_shop::shop_mgr::instance();
  ASSERT_NE(shop.get_free_item(), nullptr);
  EXPECT_EQ(shop.get_free_item()->product_id(), "daily1");
  counts().add_item("daily1", 1);
  // A record with count 0 is not a purchase, so weekly1 is still offered once daily1 is taken.
  counts().add_item("weekly1", 0);
  ASSERT_NE(shop.get_free_item(), nullptr);
  EXPECT_EQ(shop.get_free_item()->product_id(), "weekly1");
  counts().add_item("weekly1", 1);
  counts().add_item("monthly1", 1);
  // daily1, weekly1 and monthly1 are the catalogue's only FREE products; with one purchase each,
  // nothing is left to offer.
  EXPECT_EQ(shop.get_free_item(), nullptr);
}

TEST_F(catalogue, the_shop_row_cost_text_names_the_currency_as_the_row_asks) {
  ASSERT_EQ(ns_shop::local_data::instance().load_data(), 1);
  const ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  const ns_shop::shop_data stars({.i = 0, .cg = 2, .g_t = ns_goods::goods_enum::STAR_STONE, .c = 1200, .v = 1});
  const ns_shop::shop_data keys({.i = 13, .cg = 6, .g_t = ns_goods::goods_enum::KEY_STONE, .c = 3, .v = 1});
  const ns_shop::shop_data cash({.i = 0, .cg = 2, .g_t = ns_goods::goods_enum::CASH, .c = 3, .v = 1});
  const std::string star_name = goods.str_goods(ns_goods::goods_enum::STAR_STONE);
  const std::string key_name = goods.str_goods(ns_goods::goods_enum::KEY_STONE);
  // For star stones the name follows the amount, and without the name the spaces on both sides
  // remain.
  EXPECT_EQ(goods.str_cost(&stars, true), " 1,200 " + star_name);
  EXPECT_EQ(goods.str_cost(&stars, false), " 1,200 ");
  // For key stones the order turns round: name, " x ", then the amount.
  EXPECT_EQ(goods.str_cost(&keys, true), key_name + " x 3 ");
  EXPECT_EQ(goods.str_cost(&cash, true), "");
  // The cast gives the null pointer a row type; a null row yields an empty text.
  EXPECT_EQ(goods.str_cost(static_cast<const ns_shop::shop_data*>(nullptr), true), "");
}

TEST_F(catalogue, table_lookups_go_by_position) {
  ASSERT_EQ(ns_shop::local_data::instance().load_data(), 1);
  const ns_shop::shop_mgr& shop = ns_shop::shop_mgr::instance();
  // -1 and END lie just outside the valid positions on either side.
  EXPECT_EQ(shop.get_data(-1), nullptr);
  EXPECT_EQ(shop.get_data(ns_shop::shop_enum::END), nullptr);
  const auto first = shop.get_data(0);
  // The pointer is read on the next lines, so the test has to stop here if the row is missing.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->category(), ns_shop::shop_enum::category::GOLD);
  EXPECT_EQ(first->goods_type(), ns_goods::goods_enum::STAR_STONE);
  EXPECT_EQ(first->value(), 10000);
  const auto box = shop.get_data(ns_shop::shop_enum::GACHA_BOX_SLIME);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->goods_type(), ns_goods::goods_enum::KEY_STONE);
  // The number in the picture name is one above the position, and position 4 has no picture.
  EXPECT_EQ(ns_shop::shop_mgr::get_pic_path(3), "pic-item-4");
  EXPECT_EQ(ns_shop::shop_mgr::get_pic_path(4), "");
}

}  // namespace
