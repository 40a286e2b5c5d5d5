/*
 * Runs the banner container on a test hud with the advertisement links replaced by lambdas over
 * fixture fields. The tests flip the ready flag or mark packages as taken, dispatch an event,
 * advance time with step and read which banner types are shown. They cover the order of
 * preference, the delayed swap, the click targets and the empty case.
 */
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "frame/atlas_mgr.h"
#include "goods/reward_data.h"
#include "shop/banner/shop_banner.h"
#include "shop/iap_info_mgr.h"
#include "shop/shop_mgr.h"
#include "shop/shop_screen_templates.h"
#include "shop/shop_test_fixture.h"
#include "ui/ui_place.h"

namespace {

using ns_shop::banner::banner_type;
using shop_test::index;

class shop_banner : public shop_test::shop_fixture {
 protected:
  void SetUp() override {
    shop_fixture::SetUp();
    ns_shop::shop_links& links = ns_shop::shop_links::instance();
    // This link and ad_check_watch_enable read the same flag, so one change affects both showing
    // the banner and clicking it.
    links.ad_is_watch_ready = [this] { return ad_ready_; };
    links.ad_event_refresh = [this]() -> multicast_event<void()>* { return &ad_refresh_; };
    links.ad_check_watch_enable = [this] { return ad_ready_; };
    // The comma expression counts the call and still returns true.
    links.ad_show_overview = [this] { return ++overviews_, true; };
    // An entry shows whole: its picture from the common atlas, the watch's next reward.
    links.ad_next_reward = [] { return std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::GOODS, ns_goods::goods_enum::GOLD, 500); };
    // set_pic needs the banner sprites; without this atlas no entry could be filled.
    ASSERT_NE(ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::COMMON, "general/common", "common"), nullptr);
    engine::game_object* hud = engine::create_object("hud");
    ns_ui::stretch_over_parent(*hud);
    banner_ = ns_shop::build_shop_banner(*hud)->get_component<ns_shop::banner::shop_banner>();
  }
  // Records the product as obtained, so the free package moves on to the next one.
  static void take(const char* in_product_id) { ns_shop::iap::iap_info_mgr::instance().add_item(in_product_id, 1); }
  // The banners shown, by type.
  std::vector<banner_type> shown() const {
    std::vector<banner_type> out;
    for (const auto& slot : banner_->items())
      if (auto* item = slot.get()) out.push_back(item->type());
    return out;
  }
  // Two steps are enough only while the slot list is empty, because the rebuild is then immediate.
  void shop_refresh() {
    ns_shop::shop_mgr::instance().dispatch_refresh();
    step(2);
  }

  ns_shop::banner::shop_banner* banner_ = nullptr;
  multicast_event<void()> ad_refresh_;
  bool ad_ready_ = true;
  int overviews_ = 0;
};

TEST_F(shop_banner, an_advertisement_to_watch_comes_before_a_free_package) {
  // Building the container shows nothing; the first refresh event fills it.
  EXPECT_TRUE(shown().empty());
  shop_refresh();
  EXPECT_EQ(shown(), (std::vector<banner_type>{banner_type::AD}));
  banner_->get_item(banner_type::AD)->onClick();
  EXPECT_EQ(overviews_, 1);
}

TEST_F(shop_banner, a_started_watch_cooldown_slides_the_advertisement_out_and_the_free_package_in_a_second_later) {
  shop_refresh();
  ad_ready_ = false;
  ad_refresh_.dispatch();
  // 30 steps fall within the one-second slide-out, so the old banner is still listed. The 40 after
  // them pass its end, and the swap has happened.
  step(30);
  EXPECT_EQ(shown(), (std::vector<banner_type>{banner_type::AD}));
  step(40);
  EXPECT_EQ(shown(), (std::vector<banner_type>{banner_type::PACKAGE_FREE}));
  EXPECT_EQ(banner_->get_item(banner_type::PACKAGE_FREE)->reward(),
            ns_shop::shop_mgr::instance().get_free_item()->title());
}

TEST_F(shop_banner, the_free_package_banner_opens_the_shop_on_the_package_s_sub_tab_at_the_bottom_layer) {
  ad_ready_ = false;
  take("daily1");
  shop_refresh();
  ASSERT_EQ(shown(), (std::vector<banner_type>{banner_type::PACKAGE_FREE}));
  banner_->get_item(banner_type::PACKAGE_FREE)->onClick();
  step(3);
  shop_test::shop_probe* popup = shop_popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->tab, ns_shop::shop::PACKAGE);
  // With daily1 taken the free package is weekly1, which maps to sub tab 1.
  EXPECT_EQ(popup->sub_tab, 1);
  EXPECT_EQ(popup->owner()->parent(), mgr().get_layer(popup_test::layer::POPUP_BTM));
}

TEST_F(shop_banner, nothing_to_offer_leaves_the_container_empty) {
  ad_ready_ = false;
  // Taking all three leaves no free package, and the flag above rules out the advertisement.
  for (const char* id : {"daily1", "weekly1", "monthly1"}) take(id);
  shop_refresh();
  ad_refresh_.dispatch();
  // Long enough for a delayed rebuild to run, so a banner arriving late would be caught too.
  step(70);
  EXPECT_TRUE(shown().empty());
}

}  // namespace
