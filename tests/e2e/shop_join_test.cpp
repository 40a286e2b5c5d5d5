// The shop's requests, the period packages and the rewarded advertisements
// in the composed client against the devserver: the login fills the
// advertisement table, opening the map asks for the buy counts, the period
// packages and the advertisement state, a period day reported by the server
// opens its overview, and a watch from the advertisement overview pays at
// once on this build, which has no advertisement SDK.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "frame/lang_mgr.h"
#include "services/ad_info_mgr.h"
#include "services/ad_mgr.h"
#include "shop/banner/shop_banner.h"
#include "services/ad_reward_data_mgr.h"
#include "shop/goods_period_info_mgr.h"
#include "shop/iap_info_mgr.h"
#include "shop/popup/shop.h"
#include "engine/ui_graphic.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using ns_goods_period::goods_period_enum;

class shop_join : public e2e_support::composed_client_test {
 protected:
  // The stores live as long as the process: each test waits for its own answers.
  void SetUp() override {
    ns_shop::iap::iap_info_mgr::instance().reset();
    ns_goods_period::goods_period_info_mgr::instance().reset();
    ns_ad::ad_info_mgr::instance().set_watch_count(0);
    composed_client_test::SetUp();
  }
  bool enter_map() {
    return reached_scene("lobby") &&
           tap_until("btn_single_mode", [this] { return app_.scene_name() == "map"; });
  }
  bool sent(const char* in_name) {
    return run_until([this, in_name] { return !server_->requests_named(in_name).empty(); }, 600);
  }
  std::vector<devserver::form_field> form_of(const std::string& in_name, size_t in_at = 0) const {
    const auto sent = server_->requests_named(in_name);
    return in_at < sent.size() ? sent[in_at].fields : std::vector<devserver::form_field>{};
  }
  // The map HUD's advertisement banner, once it has slid into place.
  static const engine::game_object* ad_banner() {
    const engine::game_object* hud = engine::find("shop_banner");
    if (!hud) return nullptr;
    for (auto* each : hud->get_components_in_children<ns_shop::banner::item>(false))
      if (each->type() == ns_shop::shop_enum::banner_type::AD && each->owner()->active_in_hierarchy()) return each->owner();
    return nullptr;
  }
  static std::string text_of(ns_popup::popup* in_popup, const char* in_path) {
    engine::game_object* obj = in_popup ? in_popup->owner()->find_child(in_path) : nullptr;
    const engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr;
    return txt ? txt->get_text() : std::string();
  }
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  const std::vector<devserver::form_field> plain_form{{"uid", KNOWN_UID}, {"db_idx", "1"}};
};

TEST_F(shop_join, opening_the_map_fetches_the_buy_counts_the_period_packages_and_the_watch_state) {
  ASSERT_TRUE(reached_scene("lobby"));
  EXPECT_EQ(ns_ad::ad_reward_data_mgr::instance().index_list(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  ASSERT_TRUE(enter_map());
  for (const char* name : {"purchase_info_get_req", "goods_period_refresh_req", "ad_refresh_req"}) {
    ASSERT_TRUE(sent(name)) << name;
    EXPECT_EQ(form_of(name), plain_form) << name;
  }
  const auto& periods = ns_goods_period::goods_period_info_mgr::instance();
  ASSERT_TRUE(run_until([&periods] { return periods.get_item(goods_period_enum::TYPE_2) != nullptr; }, 600));
  EXPECT_EQ(periods.get_item(goods_period_enum::TYPE_2)->current_day(), 3);
  ASSERT_TRUE(run_until([] { return ns_shop::iap::iap_info_mgr::instance().get_buy_count("daily1") == 1; }, 600));
  ASSERT_TRUE(run_until([] { return ns_ad::ad_info_mgr::instance().watch_count() == 2; }, 600));
  // The start routine set the advertisements up; this build has no provider.
  EXPECT_EQ(ns_ad::ad_mgr::instance().init(), 0);
  EXPECT_FALSE(ns_ad::ad_mgr::instance().is_fb_ads_enable());
  EXPECT_FALSE(ns_ad::ad_mgr::instance().is_video_ads_enable());
}

TEST_F(shop_join, a_period_day_reported_by_the_server_opens_its_overview) {
  server_->script("goods_period_refresh_req",
                  devserver::scripted_answer{.body = "0|1|0|0|0|0|end|2|1|1|30|end|3725|end"});
  ASSERT_TRUE(enter_map());
  ASSERT_TRUE(run_until([] { return is_show(index::GOODS_PERIOD_OVERVIEW_2); }, 600));
  ns_popup::popup* overview = ns_popup::popup_mgr::instance().get_item(index::GOODS_PERIOD_OVERVIEW_2);
  EXPECT_NE(text_of(overview, "txt_day").find("(1/30)"), std::string::npos) << text_of(overview, "txt_day");
  // Day 1 lists the daily rewards and, under them, those of the purchase.
  const std::string desc = text_of(overview, "txt_desc");
  EXPECT_EQ(std::count(desc.begin(), desc.end(), '\n'), 2) << desc;
  // The day countdown runs while the overview shows.
  ASSERT_TRUE(run_until([&overview] { return text_of(overview, "txt_help1").find("01:02:0") != std::string::npos; },
                        300));
  // The day's reward went to the mail box: the mail count is asked after the period's answer.
  ASSERT_TRUE(run_until(
      [this] {
        const std::vector<devserver::recorded_request> asked = server_->requests();
        const auto period = std::find_if(asked.begin(), asked.end(), [](const devserver::recorded_request& in_request) {
          return in_request.name == "goods_period_refresh_req";
        });
        return std::any_of(period, asked.end(), [](const devserver::recorded_request& in_request) {
          return in_request.name == "message_box_count_get_req";
        });
      },
      600));
}

TEST_F(shop_join, a_watch_from_the_advertisement_overview_pays_at_once_on_this_build) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(run_until([] { return ns_ad::ad_info_mgr::instance().watch_count() == 2; }, 600));
  // The map's shop banner offers the watch; a tap on it opens the overview.
  // Each refresh rebuilds the banner, so it is looked up before each tap.
  ::testing::AssertionResult last = ::testing::AssertionFailure() << "no advertisement banner";
  const bool shown = run_until([&] {
    if (const engine::game_object* banner = ad_banner(); banner && !is_show(index::AD_OVERVIEW)) last = tap(*banner);
    return is_show(index::AD_OVERVIEW);
  }, 600);
  ASSERT_TRUE(shown) << last.message();
  ASSERT_TRUE(run_until([this] { return server_->requests_named("ad_refresh_req").size() >= 2; }, 600));
  ns_popup::popup* overview = ns_popup::popup_mgr::instance().get_item(index::AD_OVERVIEW);
  EXPECT_EQ(text_of(overview, "btn_ad/txt"), lang_mgr::instance().get_text("REWARD_TAKE"));
  ASSERT_TRUE(tap_until("btn_ad", [this] { return !server_->requests_named("ad_watch3_req").empty(); }, 600, index::AD_OVERVIEW));
  EXPECT_EQ(form_of("ad_watch3_req"), plain_form);
  ASSERT_TRUE(run_until([] { return ns_ad::ad_info_mgr::instance().watch_count() == 3; }, 600));
  ASSERT_TRUE(run_until([] { return is_show(index::COMMON_POPUP); }, 600));
  // The cooldown of the answer now stands on the button.
  EXPECT_EQ(text_of(overview, "btn_ad/txt").substr(0, 3), "01:");
  EXPECT_EQ(server_->requests_named("ad_watch3_req").size(), 1u);
}

// The shop, opened from the map menu, holds a slot for each owned period package with its day.
TEST_F(shop_join, the_shop_shows_a_slot_with_the_day_of_each_owned_period_package) {
  ASSERT_TRUE(to_the_map());
  const auto& periods = ns_goods_period::goods_period_info_mgr::instance();
  ASSERT_TRUE(run_until([&periods] { return periods.get_item(goods_period_enum::TYPE_1) != nullptr; }, 600));
  ASSERT_TRUE(tap_menu_shop());
  ASSERT_TRUE(run_until([] { return is_show(index::SHOP); }, 120, 1));
  auto* shop = dynamic_cast<ns_shop::shop*>(ns_popup::popup_mgr::instance().get_item(index::SHOP));
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->parts().current_type(), ns_shop::shop::PACKAGE);
  EXPECT_EQ(text_of(shop, "period1/txt_"), "1/30");
  EXPECT_EQ(text_of(shop, "period2/txt_"), "3/30");
  const engine::game_object* slot = shop->owner()->find_child("period1");
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(slot->active_self());
}

}  // namespace
