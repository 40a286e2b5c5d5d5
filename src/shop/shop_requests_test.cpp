/*
 * Drives the shop requests from the send to the applied answer and checks the stores, popups,
 * refetches and error texts that follow. Most tests script an answer and let it arrive through
 * settle or drain; others build a packet and call a handler or buy_complete directly. In a
 * scripted answer "|" separates the fields, field 1 is the result and "end" closes a row block.
 * Counters such as mail_counts_ and level_ups() add up within a test, so the expected numbers
 * depend on the steps before them.
 */
#include <string>
#include <vector>

#include "engine/ui_button.h"
#include "goods/user_info_mgr.h"
#include "network/session.h"
#include "shop/goods_period_mgr.h"
#include "shop/goods_period_slot.h"
#include "shop/iap_data_mgr.h"
#include "shop/shop_connect_mgr.h"
#include "shop/shop_mgr.h"
#include "shop/shop_test_fixture.h"
#include "ui/pic_enums.h"

namespace {

using ns_goods_period::goods_period_enum;
using ns_shop::shop_connect_mgr;
using ns_shop::shop_mgr;
using shop_test::index;

// Short names for the singletons under test. They are the instances the shop code itself uses, so
// a value set through counts() is the one shop_mgr reads.
class shop_requests : public shop_test::shop_fixture {
 protected:
  static ns_shop::iap::iap_info_mgr& counts() { return ns_shop::iap::iap_info_mgr::instance(); }
  static shop_connect_mgr& connect() { return shop_connect_mgr::instance(); }
  static ns_shop::shop_reset_time_mgr& resets() { return ns_shop::shop_reset_time_mgr::instance(); }
  static ns_goods_period::goods_period_info_mgr& periods() {
    return ns_goods_period::goods_period_info_mgr::instance();
  }
  // Turns a braced list into a packet. Handlers take a pointer, so a test keeps the result in a
  // local and passes its address.
  static lib_network::packet answer(std::vector<std::string> in_fields) { return in_fields; }
};

TEST_F(shop_requests, the_four_requests_send_their_fields_and_refuse_bad_arguments) {
  // The two gold refusals fail different halves of the check: -1 has no row, while
  // CARD_PICK_NORMAL has one of another category.
  EXPECT_EQ(connect().purchase_gold(-1), 0);
  EXPECT_EQ(connect().purchase_gold(ns_shop::shop_enum::CARD_PICK_NORMAL), 0);
  EXPECT_EQ(connect().purchase_free("daily2"), 0);
  EXPECT_EQ(connect().purchase_free("nothing"), 0);
  // Checked before the first valid send, so a refused argument that showed the indicator would be
  // noticed.
  EXPECT_FALSE(is_loading_visible());
  EXPECT_EQ(connect().purchase_gold(ns_shop::shop_enum::GOLD_2), 1);
  EXPECT_TRUE(is_loading_visible());
  EXPECT_EQ(connect().purchase_free("weekly1"), 1);
  EXPECT_EQ(connect().purchase_info_get(), 1);
  EXPECT_EQ(connect().goods_period_refresh(), 1);
  settle();
  EXPECT_FALSE(is_loading_visible());
  const auto golds = sent("purchase_gold_req");
  ASSERT_EQ(golds.size(), 1u);
  // The index travels as text: GOLD_2 is 1 in the enum, hence "1".
  const shop_test::fields gold = {{"uid", test_support::request_session::UID}, {"index", "1"}, {"db_idx", "7"}};
  EXPECT_EQ(golds[0], gold);
  const auto frees = sent("purchase_free_req");
  ASSERT_EQ(frees.size(), 1u);
  EXPECT_EQ(value(frees[0], "product_id"), "weekly1");
  EXPECT_EQ(sent("purchase_info_get_req").size(), 1u);
  EXPECT_EQ(sent("goods_period_refresh_req").size(), 1u);
  // The gold answer refetches the wallet and announces the gold; the free one
  // completes the package; the buy counts answer then brings the period's counts.
  EXPECT_GE(sent("goods_get2_req").size(), 1u);
  // One comes from the gold handler itself, the other from buy_complete, reached through the free
  // answer.
  EXPECT_EQ(level_ups(), 2);
  // weekly1 was counted when its purchase completed, but is gone again because the buy counts
  // answer replaces the whole store.
  EXPECT_EQ(counts().index_list(), (std::vector<std::string>{"daily1"}));
  EXPECT_TRUE(errors().empty());
}

TEST_F(shop_requests, a_refused_send_leaves_no_busy_indicator) {
  // The arguments below are valid, so the 0 can come only from the refused send, not from the
  // checks before it.
  link_.session().set_error();
  EXPECT_EQ(connect().purchase_gold(ns_shop::shop_enum::GOLD_1), 0);
  EXPECT_EQ(connect().purchase_free("daily1"), 0);
  EXPECT_FALSE(is_loading_visible());
}

TEST_F(shop_requests, completing_a_package_counts_it_and_refetches_by_its_kind) {
  int refreshes = 0;
  subscription sub = shop_mgr::instance().event_refresh.connect([&refreshes] { ++refreshes; });
  EXPECT_EQ(shop_mgr::instance().buy_complete("period1"), 1);
  EXPECT_EQ(counts().get_buy_count("period1"), 1);
  EXPECT_NE(common_desc().find(ns_shop::iap::iap_data_mgr::instance().get_item("period1")->title()),
            std::string::npos);
  EXPECT_EQ(mail_counts_, 1);
  EXPECT_EQ(ad_refreshes_, 0);
  // Only the shop's own event is counted. The period refresh that "period1" sets off dispatches
  // the event of goods_period_mgr instead.
  EXPECT_EQ(refreshes, 1);
  settle();
  EXPECT_EQ(shop_mgr::instance().buy_complete("infinity"), 1);
  EXPECT_EQ(ad_refreshes_, 1);
  EXPECT_EQ(mail_counts_, 2);
  settle();
  // Each completed package refetches the wallet, giving two requests, while only "period1" asks
  // for the period progress.
  EXPECT_EQ(sent("goods_get2_req").size(), 2u);
  EXPECT_EQ(sent("goods_period_refresh_req").size(), 1u);
  EXPECT_EQ(level_ups(), 2);
  // An unknown product leaves the count list and the refresh counter below as the two earlier
  // packages left them.
  EXPECT_EQ(shop_mgr::instance().buy_complete("x"), 0);
  settle();
  EXPECT_EQ(errors(), (std::vector<std::string>{"buy_complete fail. product_id x"}));
  EXPECT_EQ(counts().index_list(), (std::vector<std::string>{"period1", "infinity"}));
  EXPECT_EQ(refreshes, 2);
}

TEST_F(shop_requests, inconsistent_purchase_answers_take_the_error_path_with_their_reason) {
  struct row {
    std::vector<std::string> fields;
    const char* reason;
  };
  // One row for each way out of the handler before the reward text: a failed result, an index
  // without a row (negative or beyond the table) and a row that sells something else.
  const row rows[] = {
      {{"0", "0"}, "onPurchaseGoldAns"},
      {{"0", "1", "-1"}, "onPurchaseGoldAns null"},
      {{"0", "1", "99"}, "onPurchaseGoldAns null"},
      {{"0", "1", "11"}, "onPurchaseGoldAns not gold"},
  };
  for (const row& r : rows) {
    const auto fields = answer(r.fields);
    connect().onPurchaseGoldAns(&fields);
    settle();
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(errors().back(), r.reason);
    // Reopening the link starts the next case with a fresh session and an empty error list, which
    // is why the exact comparison after the loop finds a single entry.
    link_.close();
    ASSERT_TRUE(link_.open(app_));
  }
  const auto free = answer({"0", "1", "daily2"});
  connect().onPurchaseFreeAns(&free);
  settle();
  EXPECT_EQ(errors(), (std::vector<std::string>{"onPurchaseFreeAns. not free id : daily2"}));
  EXPECT_EQ(counts().get_buy_count("daily2"), 0);
}

TEST_F(shop_requests, buy_counts_start_the_countdowns_only_while_the_shop_shows) {
  std::vector<int32_t> daily;
  subscription sub = resets().event_refresh_daily.connect([&daily](int32_t in_sec) { daily.push_back(in_sec); });
  // Put in beforehand to show that the answer replaces the store: daily2 is not in the answer and
  // must be gone afterwards.
  counts().add_item("daily2", 1);
  script("purchase_info_get_req", "0|1|0|7200|86400|end|daily1|1|nothing|1|weekly1|-1|end");
  connect().purchase_info_get();
  drain();
  // Counts only: the store was replaced, the countdowns hold their seconds but do not run.
  EXPECT_EQ(counts().index_list(), (std::vector<std::string>{"daily1"}));
  // The first block, 0|7200|86400, holds the daily, weekly and monthly seconds in that order.
  EXPECT_EQ(resets().remain_sec_weekly(), 7200);
  EXPECT_EQ(daily, (std::vector<int32_t>{0}));
  // Time passes with the shop closed, and the weekly seconds must stay at 7200 because no
  // countdown was started.
  step(90);
  EXPECT_EQ(resets().remain_sec_weekly(), 7200);

  ASSERT_TRUE(shop_mgr::instance().show_shop(ns_shop::shop::PACKAGE, 2, -1));
  step(3);
  // Drops the seconds reported so far, so that the list below holds only what the second answer
  // causes.
  daily.clear();
  script("purchase_info_get_req", "0|1|0|7200|86400|end|end");
  connect().purchase_info_get();
  drain();
  // The daily seconds of 0 report 0, then -1 as that countdown is stopped instead of started.
  EXPECT_EQ(daily, (std::vector<int32_t>{0, -1}));
  // The second answer closes its count block at once. An empty block is still whole, so it is
  // applied and clears daily1.
  EXPECT_TRUE(counts().index_list().empty());
  step(130);
  EXPECT_LT(resets().remain_sec_weekly(), 7200);
  EXPECT_LT(resets().remain_sec_monthly(), 86400);
  EXPECT_EQ(sent("purchase_info_get_req").size(), 2u);
}

TEST_F(shop_requests, cut_answers_change_nothing_and_report_their_tag) {
  counts().add_item("daily1", 1);
  // The cut answer carries 20 for the weekly seconds. Still finding 50 proves that the complete
  // first block was not applied on its own.
  resets().set_remain_sec(ns_shop::shop_reset_time_mgr::WEEKLY, 50);
  script("purchase_info_get_req", "0|1|10|20|30|end|daily2|1");
  connect().purchase_info_get();
  settle();
  EXPECT_EQ(counts().index_list(), (std::vector<std::string>{"daily1"}));
  EXPECT_EQ(resets().remain_sec_weekly(), 50);
  EXPECT_EQ(errors(), (std::vector<std::string>{"onPurchaseInfoGetAns"}));
}

TEST_F(shop_requests, a_period_answer_applies_the_first_row_of_each_block) {
  int refreshes = 0;
  subscription sub =
      ns_goods_period::goods_period_mgr::instance().event_refresh.connect([&refreshes] { ++refreshes; });
  // Gives the store something to lose, so the empty list after the request shows that the sender
  // cleared it.
  periods().load_from_server(goods_period_enum::TYPE_1, 1, 30);
  // First block: a NONE row, then TYPE_2 with the overview flag, then a row never applied;
  // second block: a row whose day runs past the last day.
  script("goods_period_refresh_req", "0|1|0|0|0|0|2|1|4|30|1|0|1|30|end|1|0|31|30|end|3725|end");
  connect().goods_period_refresh();
  EXPECT_TRUE(periods().index_list().empty());  // until the answer
  // The sender dispatches once after emptying the store, and the handler once more after filling
  // it, which makes two below.
  EXPECT_EQ(refreshes, 1);
  drain();
  // The second block picks its TYPE_1 row, but the store refuses day 31 of 30, so TYPE_2 stays
  // alone.
  EXPECT_EQ(periods().index_list(), (std::vector<goods_period_enum::TYPE>{goods_period_enum::TYPE_2}));
  // The row 2|1|4|30 reads as type, overview flag, current day and last day.
  EXPECT_EQ(periods().get_item(goods_period_enum::TYPE_2)->current_day(), 4);
  // The flag of 1 in the TYPE_2 row asks for the mail count along with the overview. The TYPE_1
  // row has 0 and adds nothing.
  EXPECT_EQ(mail_counts_, 1);
  EXPECT_EQ(refreshes, 2);
  EXPECT_TRUE(mgr().is_show(index::GOODS_PERIOD_OVERVIEW_2));
  EXPECT_FALSE(mgr().is_show(index::GOODS_PERIOD_OVERVIEW_1));
  // The overview shows, so the day countdown runs.
  EXPECT_EQ(ns_goods_period::goods_period_reset_time_mgr::instance().cooltime_remain_sec(), 3725);
  step(70);
  EXPECT_LT(ns_goods_period::goods_period_reset_time_mgr::instance().cooltime_remain_sec(), 3725);
  // A cut answer keeps the store empty and reports its tag.
  script("goods_period_refresh_req", "0|1|2|0|4|30|end|end");
  // This answer closes two blocks where the handler expects three, so the check fails before its
  // TYPE_2 row is loaded.
  connect().goods_period_refresh();
  settle();
  EXPECT_TRUE(periods().index_list().empty());
  EXPECT_EQ(errors(), (std::vector<std::string>{"onGoodsPeriodRefreshAns"}));
}

TEST_F(shop_requests, the_shortage_popup_shows_held_in_red_and_opens_the_currencys_tab) {
  // Set before the popup opens, because the held amount is read while the text is built.
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 35);
  ASSERT_TRUE(shop_mgr::instance().show_goods_shortage_popup(ns_goods::goods_enum::STAR_STONE, 120));
  const std::string desc = common_desc();
  EXPECT_NE(desc.find("#FF0000"), std::string::npos) << desc;
  EXPECT_NE(desc.find("35"), std::string::npos);
  EXPECT_NE(desc.find("120"), std::string::npos);
  EXPECT_NE(desc.find(text("STAR_STONE")), std::string::npos);
  ns_popup::popup* common = mgr().get_item(index::COMMON_POPUP);
  ASSERT_NE(common, nullptr);
  // Clicking the real button covers the whole path: the tab goes into the popup as a parameter and
  // comes back through the OK callback.
  engine::game_object* ok = common->owner()->find_child("btn_yes");
  ASSERT_NE(ok, nullptr);
  step(60);  // past the popup's fade-in, which ignores clicks
  ok->get_component<engine::button>()->click();
  step(5);
  ASSERT_NE(shop_popup(), nullptr);
  EXPECT_EQ(shop_popup()->tab, ns_shop::shop::STAR_STONE);
  // CASH has no tab in the shop, so no popup is opened for it.
  EXPECT_FALSE(shop_mgr::instance().show_goods_shortage_popup(ns_goods::goods_enum::CASH, 10));
  EXPECT_EQ(ns_shop::shop_mgr::shop_tab_of(ns_goods::goods_enum::KEY_STONE), ns_shop::shop::GACHA_BOX);
  EXPECT_EQ(ns_shop::shop_mgr::shop_tab_of(ns_goods::goods_enum::RUBY), ns_shop::shop::PACKAGE);
}

TEST_F(shop_requests, a_period_slot_shows_the_progress_and_hides_while_it_is_unknown) {
  engine::game_object* slot_obj = engine::create_object("slot");
  // Kept inactive until the type and the progress are set, so that the slot finds both when it is
  // first activated.
  slot_obj->set_active(false);
  engine::create_object("txt_", slot_obj)->add_component<engine::text>();
  auto* slot = slot_obj->add_component<ns_goods_period::goods_period_slot>();
  slot->type_ = goods_period_enum::TYPE_1;
  periods().load_from_server(goods_period_enum::TYPE_1, 1, 30);
  slot_obj->set_active(true);
  EXPECT_TRUE(slot_obj->active_self());
  EXPECT_EQ(slot_obj->find_child("txt_")->get_component<engine::text>()->get_text(), "1/30");
  // Asking again empties the store until the answer: the slot hides meanwhile.
  connect().goods_period_refresh();
  // Follows from the refresh event that the sender dispatches after emptying the store; no answer
  // has been processed yet.
  EXPECT_FALSE(slot_obj->active_self());
  drain();
  EXPECT_TRUE(slot_obj->active_self());  // the fixture's answer holds both packages
  EXPECT_EQ(periods().index_list(),
            (std::vector<goods_period_enum::TYPE>{goods_period_enum::TYPE_1, goods_period_enum::TYPE_2}));
  // Rows the store refuses: NONE, day 0, a day past the last, a type held already.
  periods().reset();
  EXPECT_EQ(periods().load_from_server(goods_period_enum::NONE, 1, 30), 0);
  EXPECT_EQ(periods().load_from_server(goods_period_enum::TYPE_1, 0, 30), 0);
  EXPECT_EQ(periods().load_from_server(goods_period_enum::TYPE_1, 31, 30), 0);
  // This accepted row makes the next call, with the same values, a duplicate, so its 0 is due to
  // the type being held.
  EXPECT_EQ(periods().load_from_server(goods_period_enum::TYPE_2, 1, 30), 1);
  EXPECT_EQ(periods().load_from_server(goods_period_enum::TYPE_2, 1, 30), 0);
  EXPECT_FALSE(ns_goods_period::goods_period_mgr::instance().show_overview(goods_period_enum::NONE, false));
}

}  // namespace
