// The pick shop in the composed client against the devserver, its controls
// tapped as a person does: the map menu's pick button opens PICK_SHOP on its
// hero tab with the free-ticket badge on the menu; a paid hero pick asks to
// confirm, pays, animates and sends its pick request; the equipment tab's
// free entry sends its pick and opens the pick result; the paid equipment
// ten-pick over the packaged catalogue makes and reports ten items; the card
// tab's ten-pick sends its eleven cards and lists them in the card pick
// result; an entry's info button plays the click before it opens the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "engine/world.h"
#include "frame/game_mgr.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "items/card_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "network/session.h"
#include "support/offscreen_painter.h"
#include "item_screens/card/card_pick_multi_result.h"
#include "shop/pick/pick_card.h"
#include "shop/pick/pick_contents.h"
#include "shop/pick/pick_equipment.h"
#include "shop/pick/pick_hero.h"
#include "shop/pick/pick_shop.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "world_map/scene_map_links.h"

namespace {

using index = ns_popup::popup_enum::index;
using R = ns_reward::reward_enum;
using G = ns_goods::goods_enum;

class pick_shop_join : public e2e_support::composed_client_test {
 protected:
  void TearDown() override {
    composed_client_test::TearDown();
    ns_equipment::equipment_free_info_mgr::instance().reset();
  }
  static ns_pick_shop::pick_shop* shown_shop() {
    auto& popups = ns_popup::popup_mgr::instance();
    return popups.is_show(index::PICK_SHOP) ? dynamic_cast<ns_pick_shop::pick_shop*>(popups.get_item(index::PICK_SHOP))
                                            : nullptr;
  }
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  // The map menu's pick button, tapped; the shop once its opening fade is over.
  ns_pick_shop::pick_shop* open_shop() {
    const ::testing::AssertionResult tapped = tap_map_menu("btn_pick");
    EXPECT_TRUE(tapped);
    if (!tapped || !run_until([] { return shown_shop() != nullptr; }, 120, 1)) return nullptr;
    ns_pick_shop::pick_shop* shop = shown_shop();
    run_until([shop] { return !shop->did_click(); }, 120, 1);
    return shop;
  }
  // The entry of the kind (and equipment type) on the tab's list, once its row is bound.
  static ns_pick_shop::contents_base* entry(ns_pick_shop::pick_shop* in_shop, const char* in_part, int32_t in_type,
                                            int32_t in_equipment_type = -1) {
    engine::game_object* obj = in_shop->owner()->find_child(std::string("contents/") + in_part + "/list");
    auto* list = obj ? obj->get_component<ns_pick_shop::entry_list>() : nullptr;
    const auto data = list ? list->get_item_data(in_type, in_equipment_type) : nullptr;
    ns_pick_shop::entry_item* row = data ? list->get_item_using_data(data.get()) : nullptr;
    return row ? row->contents() : nullptr;
  }
  // Taps the entry's pick (or free) button once the entry is bound.
  ::testing::AssertionResult tap_pick(ns_pick_shop::pick_shop* in_shop, const char* in_part, int32_t in_type,
                                      int32_t in_equipment_type = -1) {
    ns_pick_shop::contents_base* found = nullptr;
    run_until([&] { return (found = entry(in_shop, in_part, in_type, in_equipment_type)) && found->btn_obj(); }, 120, 1);
    if (!found || !found->btn_obj()) return ::testing::AssertionFailure() << "no bound entry of kind " << in_type;
    return tap(found->btn_obj()->name(), found->owner());
  }
  ::testing::AssertionResult confirm() {
    if (!run_until([] { return is_show(index::COMMON_CONFIRM_POPUP); }, 120, 1))
      return ::testing::AssertionFailure() << "no confirmation";
    ns_popup::popup* ask = ns_popup::popup_mgr::instance().get_item(index::COMMON_CONFIRM_POPUP);
    run_until([ask] { return !ask->did_click(); }, 120, 1);
    return tap(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  }
  // What the frame draws for the goods bar's counter of that name ("" when it draws none).
  std::string counter_drawn(const char* in_counter) {
    if (!painter_) painter_ = std::make_unique<test_support::offscreen_painter>();
    const engine::window::frame_record& frame = painter_->paint(app_);
    const engine::game_object* txt = engine::find(in_counter);
    txt = txt ? txt->find_child("txt") : nullptr;
    const auto found = txt ? frame.of(txt->get_component<engine::text>()) : std::vector<const engine::window::drawn*>{};
    return found.empty() ? "" : found.front()->content;
  }
  std::unique_ptr<test_support::offscreen_painter> painter_;

  template <class Fields>
  static std::vector<std::string> names_of(const Fields& in_fields) {
    std::vector<std::string> out;
    for (const auto& field : in_fields) out.push_back(field.name);
    return out;
  }
};

TEST_F(pick_shop_join, the_map_menu_opens_the_pick_shop_for_a_paid_hero_pick_and_a_free_equipment_pick) {
  ASSERT_TRUE(to_the_map());
  ns_equipment::equipment_free_info_mgr::instance().add_item(0, 3, false, false, "");
  ASSERT_TRUE(server_->apply("goods_add2_req", {{"type", "4"}, {"idx", "0"}, {"value", "3"}}));
  EXPECT_EQ(ns_scene_map::scene_map_links::instance().free_pick_count(), 3);
  ns_pick_shop::pick_shop* shop = open_shop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->parts().current_type(), ns_pick_shop::pick_shop::HERO);

  // A paid single hero pick: row 4's 300 star stones.
  ns_goods::goods_mgr::instance().set_goods(R::GOODS, G::STAR_STONE, 1000);
  ASSERT_TRUE(tap_pick(shop, "hero", ns_pick_shop::pick_hero::NORMAL));
  ASSERT_TRUE(confirm());
  EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(R::GOODS, G::STAR_STONE), 1000) << "paid when drawn";
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("hero_pick2_req").empty(); }, 600));
  const auto hero_fields = server_->requests_named("hero_pick2_req")[0].fields;
  EXPECT_EQ(names_of(hero_fields),
            (std::vector<std::string>{"uid", "goods_type", "goods_index", "goods_value", "hero_list", "db_idx"}));
  EXPECT_EQ(hero_fields[1].value, "0");
  EXPECT_EQ(hero_fields[2].value, "1");
  EXPECT_EQ(hero_fields[3].value, "300");
  EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(R::GOODS, G::STAR_STONE), 700);
  // The drawn hero's overview follows the animation; its close button ends it.
  ASSERT_TRUE(run_until([] { return is_show(index::HERO_OVERVIEW); }, 600, 1));
  ASSERT_TRUE(tap_until("btn_close", [] { return !is_show(index::HERO_OVERVIEW); }, 120, index::HERO_OVERVIEW));
  ns_popup::popup_mgr::instance().hide_all(true);
  ASSERT_TRUE(run_until([] { return !is_show(index::PICK_SHOP); }, 120, 1));

  // The equipment tab's free pick for all equipment.
  shop = open_shop();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(toast_gone());
  ASSERT_TRUE(tap(index::PICK_SHOP, "item_equipment"));
  EXPECT_EQ(shop->parts().current_type(), ns_pick_shop::pick_shop::EQUIPMENT);
  ASSERT_TRUE(tap_pick(shop, "equipment", ns_pick_shop::pick_equipment::NORMAL_FREE));
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("equipment_pick3_req").empty(); }, 600));
  const auto equipment_fields = server_->requests_named("equipment_pick3_req")[0].fields;
  ASSERT_GE(equipment_fields.size(), 6u);
  EXPECT_EQ(equipment_fields[1].name, "goods_type");
  EXPECT_EQ(equipment_fields[4].name, "equipment_list");
  EXPECT_FALSE(equipment_fields[4].value.empty());
  ASSERT_TRUE(run_until([] { return is_show(index::EQUIPMENT_PICK_RESULT); }, 600));
  EXPECT_EQ(ns_equipment::equipment_free_info_mgr::instance().get_count(0), 2);
}

// The packaged catalogue holds enough rows of every grade that a paid
// ten-pick for all equipment draws all ten and reports them together.
TEST_F(pick_shop_join, the_paid_equipment_ten_pick_makes_and_reports_ten_items) {
  ASSERT_TRUE(to_the_map());
  ns_pick_shop::pick_shop* shop = open_shop();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(tap(index::PICK_SHOP, "item_equipment"));
  const int held = ns_equipment::equipment_info_mgr_my::instance().total_size();
  game_mgr::instance().reset_action_time();
  ns_goods::goods_mgr::instance().set_goods(R::GOODS, G::STAR_STONE, 100000);
  // The server's 1,500 to the same 100,000.
  ASSERT_TRUE(server_->apply("goods_add2_req", {{"type", "0"}, {"idx", "1"}, {"value", "98500"}}));
  ASSERT_TRUE(tap_pick(shop, "equipment", ns_pick_shop::pick_equipment::NORMAL_10));
  ASSERT_TRUE(confirm());
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("equipment_pick3_req").empty(); }, 600));
  const auto fields = server_->requests_named("equipment_pick3_req")[0].fields;
  ASSERT_GE(fields.size(), 5u);
  EXPECT_EQ(std::count(fields[4].value.begin(), fields[4].value.end(), ',') + 1, 10) << fields[4].value;
  EXPECT_EQ(ns_equipment::equipment_info_mgr_my::instance().total_size(), held + 10);
  EXPECT_FALSE(ns_network::session::instance().need_relogin());
  // The price leaves the goods bar at once (its counter rolls to the new amount).
  EXPECT_EQ(fields[3].name, "goods_value");
  const std::string left = util_mgr::instance().str_num(100000 - std::stoll(fields[3].value));
  EXPECT_TRUE(run_until([&] { return counter_drawn("goods_starstone") == left; }, 120, 1))
      << "the bar draws " << counter_drawn("goods_starstone") << ", the wallet holds " << left;
}

// The ten-pick draws eleven cards on the client and reports them all.
TEST_F(pick_shop_join, the_card_ten_pick_sends_eleven_cards_and_lists_them) {
  ASSERT_TRUE(to_the_map());
  ns_pick_shop::pick_shop* shop = open_shop();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(tap(index::PICK_SHOP, "item_card"));
  EXPECT_EQ(shop->parts().current_type(), ns_pick_shop::pick_shop::CARD);
  const int32_t held = ns_card::card_info_mgr_my::instance().count();
  // Row 12: 1,800 star stones for the ten-pick; the tap throttle forgets an
  // earlier test's pick (this test's clock starts again at 0).
  game_mgr::instance().reset_action_time();
  ns_goods::goods_mgr::instance().set_goods(R::GOODS, G::STAR_STONE, 2000);
  // The server's 1,500 to the same 2,000.
  ASSERT_TRUE(server_->apply("goods_add2_req", {{"type", "0"}, {"idx", "1"}, {"value", "500"}}));
  ASSERT_TRUE(tap_pick(shop, "card", ns_pick_shop::pick_card::NORMAL_10));
  ASSERT_TRUE(confirm());
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("card_pick3_req").empty(); }, 600));
  const auto picks = server_->requests_named("card_pick3_req");
  ASSERT_EQ(picks.size(), 1u);
  const auto& fields = picks[0].fields;
  EXPECT_EQ(names_of(fields), (std::vector<std::string>{"uid", "goods_type", "goods_index", "goods_value", "card_list",
                                                        "db_idx", "ability_list", "stat_summoner"}));
  EXPECT_EQ(fields[1].value, "0");
  EXPECT_EQ(fields[2].value, "1");
  EXPECT_EQ(fields[3].value, "1800");
  EXPECT_EQ(std::count(fields[4].value.begin(), fields[4].value.end(), ',') + 1, 11) << fields[4].value;
  EXPECT_EQ(ns_card::card_info_mgr_my::instance().count(), held + 11);
  ASSERT_TRUE(run_until([] { return is_show(index::CARD_PICK_MULTI_RESULT); }, 600));
  ns_popup::popup* result = ns_popup::popup_mgr::instance().get_item(index::CARD_PICK_MULTI_RESULT);
  auto* cards = result->owner()->find_child("list")->get_component<ns_card_ui::pick_multi_result::list>();
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(cards->data_count(), 11);
}

// An entry's info button plays the click before it opens what the entry picks from.
TEST_F(pick_shop_join, an_entrys_info_button_plays_the_click_and_lists_what_it_picks_from) {
  ASSERT_TRUE(to_the_map());
  ns_pick_shop::pick_shop* shop = open_shop();
  ASSERT_NE(shop, nullptr);
  ns_pick_shop::contents_base* entry = nullptr;
  ASSERT_TRUE(run_until([&] { return (entry = this->entry(shop, "hero", ns_pick_shop::pick_hero::NORMAL_10)) != nullptr; }, 120, 1));
  forget_sounds();
  ASSERT_TRUE(tap("btn_info", entry->owner()));
  EXPECT_EQ(clicks_played(), 1);
  EXPECT_TRUE(run_until([] { return is_show(index::HERO_OVERVIEW_LIST); }, 120, 1));
}

}  // namespace
