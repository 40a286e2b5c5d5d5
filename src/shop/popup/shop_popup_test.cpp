/*
 * Drives the shop popup from opening to the requests it sends, on top of the shared shop fixture.
 * A test opens the popup with its parameters, lets pending work finish with step and settle, finds
 * panels and rows by their object path, clicks them, and then checks the requests sent, the goods
 * held and the texts shown. Requests are compared after settle, whereas changes made directly by a
 * call are checked at once. The box summary is tested without the popup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/user_info_mgr.h"
#include "shop/gacha_box/gacha_box_data.h"
#include "shop/iap_data_mgr.h"
#include "shop/popup/part_box.h"
#include "shop/popup/shop.h"
#include "shop/popup/shop_lists.h"
#include "shop/shop_test_fixture.h"
#include "ui/pic_enums.h"

namespace {

using ns_shop::shop;
using ns_shop::package::part_package;
using shop_test::index;
using R = ns_reward::reward_enum;
using G = ns_goods::goods_enum;

// Opens, searches and closes the popup for the tests below. Pointers from open, at and package
// belong to the live popup, so they must be fetched again after close.
class shop_screen : public shop_test::shop_fixture {
 protected:
  bool use_shop_probe() const override { return false; }
  void SetUp() override {
    shop_fixture::SetUp();
    connect_shortage_popup();
    // The scrolling flag sits in a shared singleton and blocks buy clicks. It is cleared before
    // and after each test, so one that stops halfway cannot affect the next.
    game_info_mgr::instance().set_is_scrolling(false);
  }
  void TearDown() override {
    game_info_mgr::instance().set_is_scrolling(false);
    shop_fixture::TearDown();
  }
  shop* open(std::vector<std::any> in_params) {
    mgr().show_using_params(index::SHOP, in_params);
    step(3);
    // Gives null if the popup is not up or is of another class, so callers check the result before
    // using it.
    return dynamic_cast<shop*>(mgr().get_item(index::SHOP));
  }
  void close() {
    mgr().hide(index::SHOP, false);
    step(3);
  }
  template <class T>
  T* at(const char* in_path) {
    // The popup is looked up on each call, so after a close this gives null and not an old object.
    ns_popup::popup* popup = mgr().get_item(index::SHOP);
    engine::game_object* obj = popup ? popup->owner()->find_child(in_path) : nullptr;
    return obj ? obj->get_component<T>() : nullptr;
  }
  part_package* package() { return at<part_package>("contents/part_package"); }
  template <class List>
  std::vector<std::string> ids(List* in_list) {
    std::vector<std::string> out;
    // A null list gives an empty result, so a wrong path shows up as a failed comparison and not
    // as a crash.
    for (int k = 0; in_list && k < in_list->data_count(); ++k) out.push_back(in_list->GetDataType(k)->inapp_data_->product_id());
    return out;
  }
  // Confirms the common confirm popup on screen, once its fade-in is over.
  void confirm() {
    step(20);
    ns_popup::popup* ask = mgr().get_item(index::COMMON_CONFIRM_POPUP);
    // ASSERT needs a function returning void, and a failure leaves just this helper; the test that
    // called it goes on.
    ASSERT_NE(ask, nullptr);
    ask->owner()->find_child("btn_confirm")->get_component<engine::button>()->click();
    step(3);
  }
  static void set_goods(int32_t in_type, int64_t in_value) {
    ns_goods::goods_mgr::instance().set_goods(R::GOODS, in_type, in_value);
  }
};

// The tab is passed as an enumerator and the sub tab as a plain number, so both casts of the
// parameter reader are used. The second package opening happens without a close, which is what
// keeps the panel alive.
TEST_F(shop_screen, the_tab_and_sub_tab_asked_for_and_the_sub_tab_kept_by_a_live_panel) {
  shop* popup = open({shop::GOLD});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->parts().current_type(), shop::GOLD);
  settle();
  close();
  popup = open({shop::PACKAGE, int32_t{2}});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->parts().current_type(), shop::PACKAGE);
  EXPECT_EQ(package()->parts().current_type(), part_package::MONTHLY);
  settle();
  // The live panel keeps its sub tab.
  open({shop::PACKAGE, int32_t{4}});
  EXPECT_EQ(package()->parts().current_type(), part_package::MONTHLY);
  settle();
  close();
  // The close before this destroyed the old panel, so the new one reads its parameter again; -1
  // lies below DAILY and is replaced by it.
  open({shop::PACKAGE, int32_t{-1}});
  EXPECT_EQ(package()->parts().current_type(), part_package::DAILY);
  settle();
  // Each showing asks for the buy counts.
  EXPECT_EQ(sent("purchase_info_get_req").size(), 4u);
  // Closing stops the reset countdowns.
  EXPECT_GT(ns_shop::shop_reset_time_mgr::instance().remain_sec_daily(), 0);
  close();
  // -1 marks a stopped countdown, as distinct from one that has run down to 0.
  EXPECT_EQ(ns_shop::shop_reset_time_mgr::instance().remain_sec_daily(), -1);
}

TEST_F(shop_screen, a_bought_double_star_pack_gives_its_slot_to_the_plain_pack) {
  // The scripted reply gives star2x3 a buy count of 1, and it must be set before open, which sends
  // the request.
  script("purchase_info_get_req", "0|1|3600|86400|604800|end|star2x3|1|end");
  open({shop::STAR_STONE});
  settle();
  auto* list = at<ns_shop::star_stone::list>("contents/part_star/list");
  // Only the third slot changes; the order and the number of slots stay the same.
  EXPECT_EQ(ids(list), (std::vector<std::string>{"star2x1", "star2x2", "star3", "star2x4", "star2x5", "star2x6"}));
  // The double packs carry the "1+1" label.
  step(2);
  auto label_shown = [&list](int in_at) {
    return list->GetItemType(in_at)->owner()->find_child("contents/contents/obj_event")->active_self();
  };
  EXPECT_TRUE(label_shown(0));
  // Position 2 counts from 0, so it is the third slot, which now holds the plain star3.
  EXPECT_FALSE(label_shown(2));
}

TEST_F(shop_screen, the_daily_panel_shows_the_time_to_its_reset_while_seconds_remain) {
  open({shop::PACKAGE, int32_t{0}});
  settle();
  engine::text* help = at<engine::text>("contents/part_package/part_daily/txt_help");
  ASSERT_NE(help, nullptr);
  // 3725 is 1 x 3600 + 2 x 60 + 5, hence 01:02:05. The label is checked with no step between, so
  // the event must reach the panel within this call.
  ns_shop::shop_reset_time_mgr::instance().set_remain_sec(ns_shop::shop_reset_time_mgr::DAILY, 3725);
  EXPECT_TRUE(help->owner()->active_self());
  // Searched for and not compared whole, because the time is filled into a translated sentence.
  EXPECT_NE(help->get_text().find("01:02:05"), std::string::npos) << help->get_text();
  // 0 is below the 1 second limit, so the label is hidden and no zero time is shown.
  ns_shop::shop_reset_time_mgr::instance().set_remain_sec(ns_shop::shop_reset_time_mgr::DAILY, 0);
  EXPECT_FALSE(help->owner()->active_self());
}

TEST_F(shop_screen, a_bought_free_package_is_sold_out_and_an_open_one_is_asked_for_once) {
  open({shop::PACKAGE, int32_t{0}});
  settle();
  auto* daily = at<ns_shop::package::daily::list>("contents/part_package/part_daily/list");
  ASSERT_NE(daily, nullptr);
  ns_shop::contents_buy* first = daily->GetItemType(0)->contents();
  EXPECT_TRUE(first->is_sold_out());
  EXPECT_EQ(first->owner()->find_child("btn_buy/txt")->get_component<engine::text>()->get_text(), text("BUY_COMPLETE"));
  EXPECT_TRUE(first->owner()->find_child("img_dark")->active_self());
  // This pack is sold out, so the click must send nothing; the single weekly1 request at the end
  // proves it.
  first->onBuyClick();
  package()->onClickTab(part_package::WEEKLY);
  step(2);
  auto* weekly = at<ns_shop::package::weekly::list>("contents/part_package/part_weekly/list");
  ns_shop::contents_buy* free = weekly->GetItemType(0)->contents();
  EXPECT_FALSE(free->is_sold_out());
  // The same button is clicked twice, first while scrolling and then not. One request in total
  // shows that the first click was dropped.
  game_info_mgr::instance().set_is_scrolling(true);
  free->onBuyClick();
  game_info_mgr::instance().set_is_scrolling(false);
  free->onBuyClick();
  // A paid package has no payment platform here: nothing is sent.
  weekly->GetItemType(1)->contents()->onBuyClick();
  settle();
  const auto frees = sent("purchase_free_req");
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(frees.size(), 1u);
  EXPECT_EQ(value(frees[0], "product_id"), "weekly1");
}

TEST_F(shop_screen, descriptions_mark_daily_and_one_time_rewards_and_the_ruby_packs) {
  const auto& catalogue = ns_shop::iap::iap_data_mgr::instance();
  auto count = [](const std::string& in_text, const std::string& in_part) {
    size_t n = 0;
    // Moves on by one character after each match, so the loop ends at the first search that finds
    // nothing.
    for (size_t at = in_text.find(in_part); at != std::string::npos; at = in_text.find(in_part, at + 1)) ++n;
    return n;
  };
  const std::string period = ns_shop::contents_item_abstract::str_desc(*catalogue.get_item("period1"));
  // Two daily rewards and one given once make three lines, hence the two line breaks counted
  // below.
  EXPECT_EQ(count(period, "(" + text("EVERYDAY") + ")"), 2u) << period;
  EXPECT_EQ(count(period, "(" + text("ONE_TIME") + ")"), 1u) << period;
  EXPECT_EQ(count(period, "\n"), 2u);
  const std::string ruby = ns_shop::contents_item_abstract::str_desc(*catalogue.get_item("ruby2"));
  // Takes the text after the last line break. Without a break, npos + 1 wraps to 0 and the whole
  // text is compared.
  EXPECT_EQ(ruby.substr(ruby.rfind('\n') + 1), text("BUY_AGAIN_ENABLE"));
  const std::string infinity = ns_shop::contents_item_abstract::str_desc(*catalogue.get_item("infinity"));
  EXPECT_EQ(infinity.substr(0, infinity.find('\n')), text("IAP_INFINITY_HELP_2"));
  const std::string star = ns_shop::contents_item_abstract::str_desc(*catalogue.get_item("star2x2"));
  // A pack with a single reward has one line, with neither a daily nor a one-time mark.
  EXPECT_EQ(star, "- " + ns_reward::util_str().str_reward(R::GOODS, G::STAR_STONE, 1100, false, true));
}

TEST_F(shop_screen, gold_is_paid_for_in_star_stones_after_the_confirm_and_a_shortage_sends_nothing) {
  // 50 is less than the first row's cost of 100, so the first confirm ends in the shortage popup;
  // with 1000 the second leaves 900.
  set_goods(G::STAR_STONE, 50);
  open({shop::GOLD});
  settle();
  auto* list = at<ns_shop::gold::list>("contents/part_gold/list");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->data_count(), 4);
  list->GetItemType(0)->onBuyClick();
  confirm();
  settle();
  EXPECT_TRUE(sent("purchase_gold_req").empty());
  EXPECT_NE(common_desc(), "");
  // The shortage popup is put away before the second attempt, so that the confirm popup can be
  // used again.
  mgr().hide(index::COMMON_POPUP, false);
  set_goods(G::STAR_STONE, 1000);
  list->GetItemType(0)->onBuyClick();
  confirm();
  // Checked before settle: the cost is taken at the confirm, without waiting for a reply.
  EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(R::GOODS, G::STAR_STONE), 900);
  settle();
  const auto golds = sent("purchase_gold_req");
  ASSERT_EQ(golds.size(), 1u);
  // The first gold row has shop index 0, and the request carries it as text.
  EXPECT_EQ(value(golds[0], "index"), "0");
}

TEST_F(shop_screen, the_box_tab_lists_the_boxes_then_the_key_stones_and_counts_the_key_stones) {
  set_goods(G::KEY_STONE, 1234567);
  open({shop::GACHA_BOX});
  settle();
  auto* list = at<ns_shop::box::list>("contents/part_box/list");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->data_count(), 5);
  EXPECT_EQ(list->GetDataType(0)->gacha_box_index_, ns_gacha_box::gacha_box_enum::SLIME);
  EXPECT_EQ(list->GetDataType(1)->gacha_box_index_, ns_gacha_box::gacha_box_enum::UNDEAD);
  // Rows 2 to 4 hold keystone1 to keystone3, so the id's number is the row less one.
  for (int k = 2; k < 5; ++k) EXPECT_EQ(list->GetDataType(k)->product_id_, "keystone" + std::to_string(k - 1));
  engine::text* held = at<engine::text>("contents/part_box/key_stone_info/txt_value");
  EXPECT_EQ(held->get_text(), "1,234,567");
  // The wallet announces the change itself.
  set_goods(G::KEY_STONE, 7);
  // No step lies between the change and the check, so the label must follow the wallet's own event
  // and not a later redraw.
  EXPECT_EQ(held->get_text(), "7");
}

TEST(shop_box_summary, ranges_read_min_to_max_and_equal_bounds_one_number) {
  // Rows whose reward has no name are left out, so the names must be loaded.
  lang_mgr::instance().load(lang_enum::ENG);
  ns_gacha_box::gacha_box_data box;
  box.add_reward_brief(R::GOODS, G::STAR_STONE, 10, 1000);
  box.add_reward_brief(R::GOODS, G::RUBY, 50, 50);
  const ns_reward::util_str names;
  // Bounds of 10 and 1000 read 10~1,000, and 50 with 50 reads 50. Rows are parted by a line break,
  // with none after the last.
  EXPECT_EQ(ns_shop::box::str_summary(box), names.str_reward(R::GOODS, G::STAR_STONE, false) + " 10~1,000\n" +
                                                names.str_reward(R::GOODS, G::RUBY, false) + " 50");
}

// The key stones are taken at the confirm but the box is requested after the animation, so closing
// the popup in between must not lose a box already paid for.
TEST_F(shop_screen, closing_the_shop_during_the_box_animation_still_opens_the_paid_box) {
  set_goods(G::KEY_STONE, 500);
  open({shop::GACHA_BOX});
  settle();
  auto* list = at<ns_shop::box::list>("contents/part_box/list");
  ASSERT_NE(list, nullptr);
  ns_shop::box::type_gacha_box* slime = list->GetItemType(0)->box_view();
  ASSERT_EQ(slime->gacha_box_index(), ns_gacha_box::gacha_box_enum::SLIME);
  slime->onBuyClick();
  step(3);
  ASSERT_TRUE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  confirm();
  // The box costs 100: 500 becomes 400 before the animation ends.
  EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(R::GOODS, G::KEY_STONE), 400);
  // Shows that the animation is running when the popup is closed. slime must not be used after the
  // close, which destroys its popup.
  EXPECT_TRUE(slime->owner()->find_child("bright")->active_self());
  close();
  EXPECT_EQ(mgr().get_item(index::SHOP), nullptr);
  // Gives the animation time to end with the shop gone; the request must then go out exactly once
  // and the result popup open without errors.
  step(100);
  settle();
  settle();
  EXPECT_EQ(sent("gacha_box_open_req").size(), 1u);
  EXPECT_TRUE(mgr().is_show(index::GACHA_BOX_PICk_RESULT));
  EXPECT_TRUE(errors().empty());
}

}  // namespace
