/*
 * Tests the gacha boxes from their tables to the popups. The plain tests check the prize tables,
 * the walk over the shares and the percent text without a running game. The gacha_box_open fixture
 * adds a shop scene, a stock of key stones and a link whose sent packets can be read, and drives
 * the sequence by stepping time: confirm, delay, request, answer. The managers are singletons
 * shared between tests, so SetUp puts the state they need back in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "goods/goods_mgr.h"
#include "goods/reward_templates.h"
#include "shop/gacha_box/gacha_box_connect_mgr.h"
#include "shop/gacha_box/gacha_box_data.h"
#include "shop/gacha_box/gacha_box_mgr.h"
#include "shop/gacha_box/gacha_box_popups.h"
#include "shop/shop_test_fixture.h"
#include "ui/pic_enums.h"

namespace {

using ns_gacha_box::gacha_box_data_mgr;
using ns_gacha_box::gacha_box_enum;
using ns_gacha_box::util_open;
using R = ns_reward::reward_enum;
using G = ns_goods::goods_enum;
using shop_test::index;

// Dereferences without a check, so it must be called with SLIME or UNDEAD; NONE and END would give
// a null pointer.
const ns_gacha_box::gacha_box_data& box(gacha_box_enum::index in_index) {
  return *gacha_box_data_mgr::instance().get_item(in_index);
}

// The fixed counts catch a row that fill dropped because add_reward refused it, and the sum
// catches a share changed without balancing the others.
TEST(gacha_box_data, the_two_tables_hold_their_prizes_in_draw_order_and_sum_to_one) {
  const struct {
    gacha_box_enum::index index;
    size_t prizes;
    size_t briefs;
    int32_t shop_index;
  } rows[] = {{gacha_box_enum::SLIME, 31, 22, 13}, {gacha_box_enum::UNDEAD, 24, 13, 14}};
  for (const auto& row : rows) {
    const auto& data = box(row.index);
    EXPECT_EQ(data.reward_items_.size(), row.prizes);
    EXPECT_EQ(data.reward_brief_items_.size(), row.briefs);
    EXPECT_EQ(data.shop_index_, row.shop_index);
    // Added up in double to keep the summing error small. The tolerance leaves room for the
    // rounding of the float shares themselves.
    double sum = 0.0;
    for (const auto& prize : data.reward_items_) sum += prize->prob();
    EXPECT_NEAR(sum, 1.0, 1e-5);
  }
  EXPECT_EQ(gacha_box_data_mgr::instance().index_list(),
            (std::vector<gacha_box_enum::index>{gacha_box_enum::SLIME, gacha_box_enum::UNDEAD}));
  // NONE and END are the numbers directly below and above the valid range.
  EXPECT_EQ(gacha_box_data_mgr::instance().get_item(gacha_box_enum::NONE), nullptr);
  EXPECT_EQ(gacha_box_data_mgr::instance().get_item(gacha_box_enum::END), nullptr);
}

// Every refused call breaks one rule and keeps the other arguments valid, so a failure points to
// the check that is gone. The last two calls show that valid rows return 1.
TEST(gacha_box_data, prizes_and_summary_rows_refuse_what_cannot_be_won) {
  ns_gacha_box::gacha_box_data data;
  EXPECT_EQ(data.add_reward(R::GOODS, G::RUBY, 1, 0.0f), 0);
  EXPECT_EQ(data.add_reward(R::GOODS, G::RUBY, 0, 0.5f), 0);
  EXPECT_EQ(data.add_reward(R::GOODS, -1, 1, 0.5f), 0);
  EXPECT_EQ(data.add_reward(R::NONE, 0, 1, 0.5f), 0);
  EXPECT_EQ(data.add_reward_brief(R::GOODS, G::RUBY, 0, 5), 0);
  EXPECT_EQ(data.add_reward_brief(R::GOODS, G::RUBY, 1, 0), 0);
  EXPECT_EQ(data.add_reward(R::GOODS, G::RUBY, 1, 0.5f), 1);
  EXPECT_EQ(data.add_reward_brief(R::GOODS, G::RUBY, 1, 5), 1);
}

// Prizes are compared by the pointer from get_reward_data, so a prize has to hand out the same
// object on each call. Two rows with equal contents would still count as different.
TEST(gacha_box_draw, the_running_sum_picks_the_prize_and_the_last_one_catches_the_rest) {
  const auto& prizes = box(gacha_box_enum::SLIME).reward_items_;
  EXPECT_EQ(util_open::pick_reward_at(&prizes, 0.0f), prizes.front()->get_reward_data());
  EXPECT_EQ(util_open::pick_reward_at(&prizes, 1.0f), prizes.back()->get_reward_data());
  // No running sum gets near 1.5, so this reaches the fallback to the last prize for certain,
  // while 1.0 may be met by the sum itself.
  EXPECT_EQ(util_open::pick_reward_at(&prizes, 1.5f), prizes.back()->get_reward_data());
  // In the SLIME table the first 26 rows add up to about 0.5, so rounding decides between row 26
  // and row 27. The test therefore names no prize and checks the bounds around whichever one was
  // drawn.
  const auto half = util_open::pick_reward_at(&prizes, 0.5f);
  // A float summed in table order, like the one in pick_reward_at, so both round the same way.
  float before = 0.0f;
  size_t at = 0;
  while (prizes[at]->get_reward_data() != half) before += prizes[at++]->prob();
  EXPECT_LT(before, 0.5f);
  EXPECT_GE(before + prizes[at]->prob(), 0.5f);
  const ns_gacha_box::prize_list none;
  EXPECT_EQ(util_open::pick_reward_at(&none, 0.5f), nullptr);
  // Both indexes fail at the box lookup, so no prize is drawn and no request goes out.
  EXPECT_EQ(util_open().open(gacha_box_enum::NONE), -1);
  EXPECT_EQ(util_open().open(gacha_box_enum::END), -1);
}

// Seven significant digits: the product 0.0006f * 100 is 0.060000002 as a float.
TEST(gacha_box_odds, percents_are_the_general_text_of_the_float) {
  // The last row pins the switch to exponent form: 0.0000001 times 100 is 0.00001, which is
  // written as "1E-05".
  const struct {
    float prob;
    const char* text;
  } rows[] = {{0.0001f, "0.01"}, {0.07f, "7"}, {0.0015f, "0.15"}, {0.1f, "10"}, {0.0005f, "0.05"},
              {0.0006f, "0.06"}, {0.15f, "15"}, {0.0000001f, "1E-05"}};
  for (const auto& row : rows) EXPECT_EQ(ns_gacha_box::str_percent(row.prob), row.text) << row.prob;
}

class gacha_box_open : public shop_test::shop_fixture {
 protected:
  // The base class is set up first, because the lines after it use what it provides. The connect
  // manager is reset so that an open reserved by an earlier test can't leak in. The 500 key stones
  // cover either box, which cost 100 and 300.
  void SetUp() override {
    shop_fixture::SetUp();
    connect_shortage_popup();
    ns_gacha_box::gacha_box_connect_mgr::instance().reset();
    ns_goods::goods_mgr::instance().set_goods(R::GOODS, G::KEY_STONE, 500);
  }
  static int64_t key_stones() { return ns_goods::goods_mgr::instance().get_value(R::GOODS, G::KEY_STONE); }
  // Builds the same one-entry list that request_open attaches to its confirm popup, with the box
  // index as an int32_t.
  static logic::enums::obj_list box_param(int32_t in_box) {
    return std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_box});
  }
  static ns_gacha_box::gacha_box_mgr& mgr_box() { return ns_gacha_box::gacha_box_mgr::instance(); }
  // Past the 1.3 s animation.
  void run_animation() { step(90); }
};

// Starts at onOpenConfirm, as if the popup had been accepted, and follows the open through to the
// result popup.
TEST_F(gacha_box_open, a_confirmed_open_pays_animates_and_sends_the_prize_in_field_order) {
  mgr_box().onOpenConfirm(box_param(gacha_box_enum::SLIME));
  // The price of 100 is gone at once, before the delay has run.
  EXPECT_EQ(key_stones(), 400);
  EXPECT_TRUE(ns_gacha_box::gacha_box_mgr::is_pick_delay());
  // A second open while the box animates is ignored.
  EXPECT_FALSE(mgr_box().request_open(gacha_box_enum::SLIME, nullptr));
  // The request has to wait for the end of the delay, so nothing may have been sent at this point.
  EXPECT_TRUE(sent("gacha_box_open_req").empty());
  run_animation();
  settle();
  const auto opens = sent("gacha_box_open_req");
  ASSERT_EQ(opens.size(), 1u);
  std::vector<std::string> keys;
  for (const auto& [key, value] : opens[0]) keys.push_back(key);
  // Compares names and order together; a field moved to another place fails even if its value is
  // right.
  EXPECT_EQ(keys, (std::vector<std::string>{"uid", "idx", "goods_type", "goods_index", "goods_value", "reward_type",
                                            "reward_index", "reward_value", "db_idx"}));
  // Index 0 is SLIME. The goods fields repeat the price that was paid, 100 of goods type 0 and
  // index 4.
  EXPECT_EQ(value(opens[0], "idx"), "0");
  EXPECT_EQ(value(opens[0], "goods_type"), "0");
  EXPECT_EQ(value(opens[0], "goods_index"), "4");
  EXPECT_EQ(value(opens[0], "goods_value"), "100");
  // The draw is random, so any row of the table will do, but type, index and value must all match
  // within one row.
  bool is_prize = false;
  for (const auto& prize : box(gacha_box_enum::SLIME).reward_items_)
    is_prize |= value(opens[0], "reward_type") == std::to_string(prize->type()) &&
                value(opens[0], "reward_index") == std::to_string(prize->index()) &&
                value(opens[0], "reward_value") == std::to_string(prize->value());
  EXPECT_TRUE(is_prize);
  // The answer shows the prize and asks for the mail count; nothing waits any more.
  step(3);
  EXPECT_TRUE(mgr().is_show(index::GACHA_BOX_PICk_RESULT));
  EXPECT_EQ(mail_counts_, 1);
  // The answer has used up the reserved box, and -1 stands for none.
  EXPECT_EQ(ns_gacha_box::gacha_box_connect_mgr::instance().gacha_box_index_reserved(), -1);
  EXPECT_TRUE(errors().empty());
}

// One key stone below the price of 100, the closest case that must fail.
TEST_F(gacha_box_open, too_few_key_stones_open_the_shortage_popup_and_nothing_starts) {
  ns_goods::goods_mgr::instance().set_goods(R::GOODS, G::KEY_STONE, 99);
  mgr_box().onOpenConfirm(box_param(gacha_box_enum::SLIME));
  EXPECT_FALSE(ns_gacha_box::gacha_box_mgr::is_pick_delay());
  EXPECT_EQ(key_stones(), 99);
  EXPECT_NE(common_desc(), "");
  // Time is run past the delay anyway, to show that no timer was started unseen.
  run_animation();
  settle();
  EXPECT_TRUE(sent("gacha_box_open_req").empty());
}

// UNDEAD costs 300, so 200 of the 500 remain.
TEST_F(gacha_box_open, an_open_the_transport_refuses_takes_the_error_path_and_keeps_the_price) {
  mgr_box().onOpenConfirm(box_param(gacha_box_enum::UNDEAD));
  EXPECT_EQ(key_stones(), 200);
  // Set after the payment and before the delay ends, so the failure strikes when the request is
  // sent.
  link_.session().set_error();
  run_animation();
  settle();
  EXPECT_TRUE(sent("gacha_box_open_req").empty());
  // The -14 is returned by the connect manager and passes through open unchanged into the error
  // text.
  EXPECT_EQ(errors(), (std::vector<std::string>{"gacha_box_open. send -14"}));
  // The amount is the same as before the failure, so the error path gives nothing back.
  EXPECT_EQ(key_stones(), 200);
}

// Feeds four answers straight to the connect manager while no open is reserved, one of them null.
// They leave four error reports, no result popup and no request for the mail count.
TEST_F(gacha_box_open, a_refused_or_empty_answer_opens_nothing) {
  ns_gacha_box::gacha_box_connect_mgr& connect = ns_gacha_box::gacha_box_connect_mgr::instance();
  const lib_network::packet cut{"0"}, refused{"0", "0"}, none_reserved{"0", "1"};
  connect.onOpenAns(&cut);
  connect.onOpenAns(&refused);
  connect.onOpenAns(&none_reserved);
  connect.onOpenAns(nullptr);
  settle();
  EXPECT_FALSE(mgr().is_show(index::GACHA_BOX_PICk_RESULT));
  EXPECT_EQ(mail_counts_, 0);
  // The direct debug logs may arrive in any order.
  std::vector<std::string> reasons = errors();
  std::sort(reasons.begin(), reasons.end());
  EXPECT_EQ(reasons, (std::vector<std::string>{"gacha_box_open_ans -1", "gacha_box_open_ans -1",
                                               "gacha_box_open_ans 0", "gacha_box_open_ans reward"}));
}

TEST_F(gacha_box_open, the_odds_popup_lists_every_prize_with_its_percent) {
  ASSERT_TRUE(mgr_box().show_pick_prob(gacha_box_enum::SLIME));
  EXPECT_FALSE(mgr_box().show_pick_prob(gacha_box_enum::NONE));
  step(3);
  ns_popup::popup* odds = mgr().get_item(index::GACHA_BOX_PICk_PROB);
  ASSERT_NE(odds, nullptr);
  // The odds in two columns: the first half of the lines, then the rest.
  const auto column = [odds](const char* in_name) {
    return odds->owner()->find_child(in_name)->get_component<engine::text>()->get_text();
  };
  const std::string left = column("txt_desc"), right = column("txt_desc_more");
  // The 31 lines split into 16 and 15, and a column has one line break fewer than it has lines.
  EXPECT_EQ(std::count(left.begin(), left.end(), '\n'), 15) << left;
  EXPECT_EQ(std::count(right.begin(), right.end(), '\n'), 14) << right;
  // Puts back the line break that the split removed, so the two columns must give exactly the
  // uncut text.
  const std::string desc = left + "\n" + right;
  EXPECT_EQ(desc, ns_gacha_box::str_pick_prob(box(gacha_box_enum::SLIME)));
  const std::string first = desc.substr(0, desc.find('\n'));
  // The expected ending is 8 characters long. The first SLIME prize has the share 0.0001, which
  // reads as 0.01 percent.
  EXPECT_EQ(first.substr(first.size() - 8), " : 0.01%") << first;
  const std::string undead = ns_gacha_box::str_pick_prob(box(gacha_box_enum::UNDEAD));
  // All 24 UNDEAD prizes have a line, with 23 breaks between them.
  EXPECT_EQ(std::count(undead.begin(), undead.end(), '\n'), 23);
}

}  // namespace
