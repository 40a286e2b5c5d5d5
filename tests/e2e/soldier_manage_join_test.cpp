// The soldier manage popup in the composed client against the devserver:
// the map menu's soldier button opens SOLDIER_MANAGE for the GAME scene's
// party on its PARTY tab (TIRN's slots, the arrows), its normal shop buys a
// soldier (every confirmation accepted) and the purchase is sent with its price.
// While the soldier purchase's guide plays, the first tap on INFANTRY's buy
// button buys it without asking.
#include <gtest/gtest.h>

#include <string>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "frame/game_mgr.h"
#include "frame/scene_enum.h"
#include "goods/goods_mgr.h"
#include "hero_screens/soldier/soldier_manage.h"
#include "hero_screens/soldier/soldier_manage_shop.h"
#include "hero_screens/soldier/soldier_party.h"
#include "hero_screens/soldier/soldier_slots.h"
#include "heroes/soldier_info_mgr.h"
#include "tutorial_player.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using R = ns_reward::reward_enum;
using G = ns_goods::goods_enum;
using ns_soldier_ui::manage::soldier_manage;

class soldier_manage_join : public e2e_support::composed_client_test {
 protected:
  static soldier_manage* shown_popup() {
    auto& popups = ns_popup::popup_mgr::instance();
    return popups.is_show(index::SOLDIER_MANAGE) ? dynamic_cast<soldier_manage*>(popups.get_item(index::SOLDIER_MANAGE))
                                                 : nullptr;
  }
  // Taps the confirmation on top once its fade-in lets it take the tap.
  void accept_confirm() {
    auto& popups = ns_popup::popup_mgr::instance();
    if (!popups.is_show(index::COMMON_CONFIRM_POPUP) || popups.get_item(index::COMMON_CONFIRM_POPUP)->did_click()) return;
    tap(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  }
};

TEST_F(soldier_manage_join, the_map_menus_soldier_button_opens_the_game_party_and_its_shop_sends_a_purchase) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_map_menu("btn_soldier"));
  ASSERT_TRUE(run_until([] { return shown_popup() != nullptr; }, 120, 1));
  soldier_manage* popup = shown_popup();
  EXPECT_EQ(popup->scene_index(), ns_scene::scene_enum::GAME);
  EXPECT_EQ(popup->current_type(), soldier_manage::PARTY);
  ASSERT_TRUE(run_until([&] { return !popup->did_click(); }, 120, 1));
  settle(10);

  // The PARTY tab starts on TIRN and shows its soldier slots; the right arrow moves to the next listed hero.
  namespace sp = ns_soldier_ui::manage::soldier_party;
  auto* party = popup->owner()->find_child("contents/party")->get_component<sp::party>();
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->hero_index(), sp::party::FIRST_HERO);
  auto* slots =
      popup->owner()->find_child("contents/party/slots")->get_component<ns_hero_ui::manage::soldier::party::party_list>();
  ASSERT_NE(slots, nullptr);
  EXPECT_NE(slots->get_item(0), nullptr);
  auto* heroes = popup->owner()->find_child("contents/party/inventory/have/list")->get_component<sp::inventory::have::list>();
  ASSERT_NE(heroes, nullptr);
  ASSERT_GT(heroes->data_count(), 0);
  const int at = heroes->get_data_index(heroes->select_item_data());
  const int32_t next = heroes->GetDataType((at + 1) % heroes->data_count())->hero_index();
  ASSERT_TRUE(tap(*popup->owner()->find_child("contents/party/overview/select/btn_right")));
  EXPECT_EQ(party->hero_index(), next);

  ASSERT_TRUE(tap(index::SOLDIER_MANAGE, "item_shop_normal"));
  settle(5);
  EXPECT_EQ(popup->current_type(), soldier_manage::SHOP_NORMAL);
  ns_goods::goods_mgr::instance().set_goods(R::GOODS, G::GOLD, 100000);
  const int32_t owned = ns_unit::soldier::soldier_info_mgr_my::instance().count();
  auto* shop = popup->owner()->find_child("contents/shop_normal")->get_component<ns_soldier_ui::manage::manage_shop::shop>();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(run_until([&] { return shop->offers()->GetItemType(0) && shop->offers()->GetItemType(0)->btn_obj(); }, 120, 1));
  const int32_t kind = shop->offers()->GetDataType(0)->soldier_index();
  // Actions of earlier tests in this process must not count as too recent.
  game_mgr::instance().reset_action_time();
  ASSERT_TRUE(tap(*shop->offers()->GetItemType(0)->btn_obj()));
  // The purchase confirmation, and the warning when no owned hero leads ground soldiers.
  ASSERT_TRUE(run_until([&] {
    accept_confirm();
    return !server_->requests_named("soldier_add2_req").empty();
  }, 300, 1));
  const auto fields = server_->requests_named("soldier_add2_req")[0].fields;
  ASSERT_GE(fields.size(), 5u);
  EXPECT_EQ(fields[0].name, "uid");
  EXPECT_EQ(fields[1].name, "type");
  EXPECT_EQ(fields[3].name, "idx");
  EXPECT_EQ(fields[3].value, std::to_string(kind));
  EXPECT_EQ(fields[4].name, "cost");
  EXPECT_EQ(fields[4].value, "1000");
  EXPECT_EQ(ns_unit::soldier::soldier_info_mgr_my::instance().count(), owned + 1);
}

// A returning player whose soldier purchase guide is not recorded: the world
// map starts it, and the guide is played by taps where it points. Its buy
// button buys INFANTRY at once: no confirmation shows before the purchase.
TEST_F(soldier_manage_join, the_soldier_buy_guide_buys_infantry_at_its_buy_buttons_tap_without_asking) {
  using ns_tutorial::tutorial_enum;
  using e2e_support::tutorial_player;
  ASSERT_TRUE(script_basic_info("|0|2|3|4|5|", "|0|2|3|5|"));  // tutorial 4 left out
  ASSERT_TRUE(to_the_map_with_its_guide());
  ASSERT_TRUE(run_until([] { return tutorial_player::playing(tutorial_enum::SOLDIER_BUY); }, 600));
  game_mgr::instance().reset_action_time();
  bool asked_before_buying = false;
  tutorial_player player([&] {
    tap_step()();
    if (server_->requests_named("soldier_add2_req").empty() &&
        ns_popup::popup_mgr::instance().is_show(index::COMMON_CONFIRM_POPUP))
      asked_before_buying = true;
  });
  ASSERT_TRUE(player.play(tutorial_enum::SOLDIER_BUY, 60 * 90)) << player.last_step();
  EXPECT_EQ(player.last_step(), 25);
  EXPECT_FALSE(asked_before_buying);
  const auto bought = server_->requests_named("soldier_add2_req");
  ASSERT_EQ(bought.size(), 1u);
  ASSERT_GE(bought[0].fields.size(), 4u);
  EXPECT_EQ(bought[0].fields[3].value, std::to_string(ns_unit::soldier::soldier_enum::INFANTRY));
}

}  // namespace
