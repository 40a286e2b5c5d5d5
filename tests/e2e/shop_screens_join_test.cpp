// The shop screens in the composed client against the devserver: the map
// menu's shop button opens the shop on its package tab, the box tab opens a
// slime box (confirm, the key stones paid, the animation, the open request in
// field order, the prize popup and the mail count), and the map HUD carries
// the shop banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "goods/goods_mgr.h"
#include "shop/banner/shop_banner.h"
#include "shop/iap_info_mgr.h"
#include "shop/popup/part_box.h"
#include "shop/popup/shop.h"
#include "ui/pic_enums.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using R = ns_reward::reward_enum;
using G = ns_goods::goods_enum;

class shop_screens_join : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    ns_shop::iap::iap_info_mgr::instance().reset();
    composed_client_test::SetUp();
  }
  static ns_shop::shop* shown_shop() {
    auto& popups = ns_popup::popup_mgr::instance();
    return popups.is_show(index::SHOP) ? dynamic_cast<ns_shop::shop*>(popups.get_item(index::SHOP)) : nullptr;
  }
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
};

TEST_F(shop_screens_join, the_map_menu_opens_the_shop_and_its_box_tab_opens_a_slime_box) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_menu_shop());
  ASSERT_TRUE(run_until([] { return shown_shop() != nullptr; }, 60));
  ns_shop::shop* shop = shown_shop();
  ASSERT_TRUE(run_until([&] { return !shop->did_click(); }, 120, 1));
  EXPECT_EQ(shop->parts().current_type(), ns_shop::shop::PACKAGE);
  ASSERT_TRUE(run_until([this] { return server_->requests_named("purchase_info_get_req").size() >= 2; }, 600));

  ASSERT_TRUE(tap(index::SHOP, "item_box"));
  EXPECT_EQ(shop->parts().current_type(), ns_shop::shop::GACHA_BOX);
  ns_goods::goods_mgr::instance().set_goods(R::GOODS, G::KEY_STONE, 500);
  const size_t mail_counts = server_->requests_named("message_box_count_get_req").size();
  // The first row is the slime box; its buy button asks to confirm.
  const auto slime_row = [shop]() -> engine::game_object* {
    auto* list = shop->owner()->find_child("contents/part_box/list")->get_component<ns_shop::box::list>();
    auto* row = list ? list->GetItemType(0) : nullptr;
    return row && row->box_view() ? row->box_view()->owner() : nullptr;
  };
  ASSERT_TRUE(run_until([&] { return slime_row() != nullptr; }, 120, 1));
  ASSERT_TRUE(tap("btn_buy", slime_row()));
  ASSERT_TRUE(run_until([] { return is_show(index::COMMON_CONFIRM_POPUP); }, 120, 1));
  // Its buttons take clicks once it has faded in.
  ns_popup::popup* ask = ns_popup::popup_mgr::instance().get_item(index::COMMON_CONFIRM_POPUP);
  ASSERT_TRUE(run_until([ask] { return !ask->did_click(); }, 120, 1));
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(R::GOODS, G::KEY_STONE), 400);
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("gacha_box_open_req").empty(); }, 600));
  const auto fields = server_->requests_named("gacha_box_open_req")[0].fields;
  std::vector<std::string> keys;
  for (const auto& field : fields) keys.push_back(field.name);
  EXPECT_EQ(keys, (std::vector<std::string>{"uid", "idx", "goods_type", "goods_index", "goods_value", "reward_type",
                                            "reward_index", "reward_value", "db_idx"}));
  EXPECT_EQ(fields[1].value, "0");
  EXPECT_EQ(fields[3].value, "4");
  EXPECT_EQ(fields[4].value, "100");
  ASSERT_TRUE(run_until([] { return is_show(index::GACHA_BOX_PICk_RESULT); }, 600));
  ASSERT_TRUE(run_until(
      [this, mail_counts] { return server_->requests_named("message_box_count_get_req").size() > mail_counts; }, 600));
}

TEST_F(shop_screens_join, the_map_hud_shows_the_advertisement_banner_once_the_watch_state_arrives) {
  ASSERT_TRUE(to_the_map());
  ns_shop::banner::shop_banner* banner = nullptr;
  ASSERT_TRUE(run_until(
      [&banner] {
        for (const auto& obj : engine::app::current()->world().objects())
          if (auto* found = obj->template get_component<ns_shop::banner::shop_banner>()) banner = found;
        return banner && banner->get_item(ns_shop::banner::banner_type::AD);
      },
      600));
  EXPECT_TRUE(banner->is_full());
}

}  // namespace
