// The trophies, the attendance popup and the world map's services calls in
// the composed client against the devserver: entering the map asks for the
// attendance day, the bottom menu's trophy button opens the trophy manager,
// a trophy bought from its overview is reported with its price and comes
// back with the refetch, the HUD's event button opens the notices and its
// album button the album.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/app.h"
#include "engine/ui_button.h"
#include "engine/world.h"
#include "network/session.h"
#include "services/attendance_info_mgr.h"
#include "services/trophy_info.h"
#include "services/trophy_manage.h"
#include "services/trophy_mgr.h"
#include "stage_play.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;

class trophies_join : public e2e_support::composed_client_test {
 protected:
  void TearDown() override {
    composed_client_test::TearDown();
    ns_network::session::instance().set_db_index(-1);
  }
  template <class F>
  bool click_until(std::function<void()> in_click, F in_done, int in_max_frames = 600) {
    const int hook = app_.add_tick_hook(engine::tick_phase::input, std::move(in_click));
    const bool done = run_until(in_done, in_max_frames, 1);
    app_.remove_tick_hook(hook);
    return done;
  }
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  std::vector<devserver::form_field> form_of(const std::string& in_name) const {
    const auto sent = server_->requests_named(in_name);
    return sent.empty() ? std::vector<devserver::form_field>{} : sent[0].fields;
  }
  static int32_t manage_tab() {
    ns_popup::popup* shown = ns_popup::popup_mgr::instance().get_item(index::TROPHY_MANAGE);
    auto* manage = shown ? shown->owner()->get_component<ns_trophy::manage::trophy_manage>() : nullptr;
    return manage ? manage->parts().current_type() : -1;
  }
  static void click_shop_entry(int32_t in_trophy) {
    for (const auto& obj : engine::app::current()->world().objects())
      if (auto* shown = obj->get_component<ns_trophy::manage::shop_item>();
          shown && obj->active_in_hierarchy() && shown->trophy_index() == in_trophy)
        obj->get_component<engine::button>()->click();
  }
  // The bottom menu's entry: its inner "btn" under the named entry.
  static void click_menu(const char* in_entry) {
    for (const auto& obj : engine::app::current()->world().objects()) {
      if (obj->name() != in_entry || !obj->active_in_hierarchy()) continue;
      if (engine::game_object* inner = obj->find_child("btn"))
        if (auto* btn = inner->get_component<engine::button>()) btn->click();
    }
  }
};

TEST_F(trophies_join, the_map_menu_opens_the_trophies_and_a_bought_trophy_is_reported_with_its_price) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(click_until([] { client::stage_play::click_scene_button("btn_single_mode"); },
                          [this] { return app_.scene_name() == "map"; }));
  // Entering the map asks for the attendance day; the fixture grants nothing on day 1.
  ASSERT_TRUE(run_until([] { return ns_attendance::attendance_info_mgr::instance().current_day() == 1; }, 600));
  EXPECT_EQ(form_of("attendance_refresh2_req"),
            (std::vector<devserver::form_field>{{"uid", KNOWN_UID}, {"db_idx", "1"}}));
  EXPECT_FALSE(is_show(index::ATTENDANCE));
  EXPECT_TRUE(server_->requests_named("review_set_req").empty()) << "never on this PC build";

  ASSERT_TRUE(click_until([] { click_menu("btn_trophy"); }, [] { return is_show(index::TROPHY_MANAGE); }));
  ASSERT_TRUE(click_until([] { client::stage_play::click_popup_button(index::TROPHY_MANAGE, "item_shop"); },
                          [] { return manage_tab() == ns_trophy::manage::trophy_manage::SHOP; }));
  // The shop tab's entry of trophy 2 opens its overview.
  ASSERT_TRUE(click_until([] { click_shop_entry(2); }, [] { return is_show(index::TROPHY_OVERVIEW); }));
  ASSERT_TRUE(click_until([] { client::stage_play::click_popup_button(index::TROPHY_OVERVIEW, "btn_buy"); },
                          [] { return is_show(index::COMMON_CONFIRM_POPUP); }));
  ASSERT_TRUE(click_until([] { client::stage_play::click_popup_button(index::COMMON_CONFIRM_POPUP, "btn_confirm"); },
                          [] { return is_show(index::TROPHY_OVERVIEW_HAVE); }));
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("trophy_get_req").empty(); }, 600));
  EXPECT_EQ(form_of("trophy_add_req"), (std::vector<devserver::form_field>{{"uid", KNOWN_UID},
                                                                           {"idx", "2"},
                                                                           {"goods_type", "0"},
                                                                           {"goods_index", "0"},
                                                                           {"goods_value", "1000"},
                                                                           {"db_idx", "1"}}));
  run_until([] { return false; }, 30);
  EXPECT_EQ(ns_trophy::trophy_info_mgr_my::instance().get_level(2), 1) << "the refetch keeps the bought trophy";
  ns_popup::popup_mgr::instance().hide(index::TROPHY_OVERVIEW_HAVE, false);
  ns_popup::popup_mgr::instance().hide(index::TROPHY_MANAGE, false);

  // The HUD's event button: ATTENDANCE on its notice tab, the notices asked for without a form.
  ASSERT_TRUE(click_until([] { client::stage_play::click_scene_button("btn_event"); },
                          [] { return is_show(index::ATTENDANCE); }));
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("notice_get_req").empty(); }, 600));
  EXPECT_TRUE(form_of("notice_get_req").empty());
  ns_popup::popup_mgr::instance().hide(index::ATTENDANCE, false);

  // The HUD's album button.
  ASSERT_TRUE(click_until([] { client::stage_play::click_scene_button("btn_album"); },
                          [] { return is_show(index::ALBUM); }));
}

}  // namespace
