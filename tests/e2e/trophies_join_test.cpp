// The trophies, the attendance popup and the world map's services calls in
// the composed client against the devserver: entering the map asks for the
// attendance day, the bottom menu's trophy button opens the trophy manager,
// a trophy bought from its overview is reported with its price and comes
// back with the refetch, the HUD's event button opens the notices and its
// album button the album.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/app.h"
#include "engine/world.h"
#include "services/attendance_info_mgr.h"
#include "services/game_notice_info.h"
#include "services/trophy_info.h"
#include "services/trophy_manage.h"
#include "services/trophy_mgr.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;

class trophies_join : public e2e_support::composed_client_test {
 protected:
  // The notices are the game's, kept for the process once fetched; this suite
  // counts the fetch a freshly started client makes, so it starts without them.
  void SetUp() override {
    ns_game_notice::game_notice_info_mgr::instance().reset();
    composed_client_test::SetUp();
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
  // The shop tab's entry of that trophy, tapped once it can be.
  template <class F>
  ::testing::AssertionResult tap_shop_entry_until(int32_t in_trophy, F in_done) {
    ::testing::AssertionResult last = ::testing::AssertionFailure() << "no shop entry of trophy " << in_trophy;
    for (int i = 0; i < 600 && !in_done(); ++i) {
      for (const auto& obj : app_.world().objects())
        if (auto* shown = obj->get_component<ns_trophy::manage::shop_item>();
            shown && obj->active_in_hierarchy() && shown->trophy_index() == in_trophy) {
          engine::vec2 centre{};
          if ((last = test_support::reachable(*obj, centre))) test_support::press_at(centre, tap_step());
          break;
        }
      if (!last) tap_step()();
    }
    return in_done() ? ::testing::AssertionSuccess() : last;
  }
  // The bottom menu's entry: its inner "btn" under the named entry.
  ::testing::AssertionResult tap_menu(const char* in_entry) {
    ::testing::AssertionResult last = ::testing::AssertionFailure() << "no menu entry " << in_entry;
    for (int i = 0; i < 600 && !last; ++i) {
      for (const auto& obj : app_.world().objects())
        if (obj->name() == in_entry && obj->active_in_hierarchy() && (last = tap("btn", obj.get()))) break;
      if (!last) tap_step()();
    }
    return last;
  }
};

TEST_F(trophies_join, the_map_menu_opens_the_trophies_and_a_bought_trophy_is_reported_with_its_price) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(to_the_map());
  // Entering the map asks for the attendance day; the fixture grants nothing on day 1.
  ASSERT_TRUE(run_until([] { return ns_attendance::attendance_info_mgr::instance().current_day() == 1; }, 600));
  EXPECT_EQ(form_of("attendance_refresh2_req"),
            (std::vector<devserver::form_field>{{"uid", KNOWN_UID}, {"db_idx", "1"}}));
  EXPECT_FALSE(is_show(index::ATTENDANCE));
  EXPECT_TRUE(server_->requests_named("review_set_req").empty()) << "never on this PC build";

  ASSERT_TRUE(tap_menu("btn_trophy"));
  ASSERT_TRUE(run_until([] { return is_show(index::TROPHY_MANAGE); }, 60));
  run_until([] { return false; }, 15);  // past its fade-in
  ASSERT_TRUE(tap_until("item_shop", [] { return manage_tab() == ns_trophy::manage::trophy_manage::SHOP; }, 600,
                        index::TROPHY_MANAGE));
  // The shop tab's entry of trophy 2 opens its overview.
  ASSERT_TRUE(tap_shop_entry_until(2, [] { return is_show(index::TROPHY_OVERVIEW); }));
  run_until([] { return false; }, 15);
  ASSERT_TRUE(tap_until("btn_buy", [] { return is_show(index::COMMON_CONFIRM_POPUP); }, 600, index::TROPHY_OVERVIEW));
  run_until([] { return false; }, 15);
  ASSERT_TRUE(tap_until("btn_confirm", [] { return is_show(index::TROPHY_OVERVIEW_HAVE); }, 600,
                        index::COMMON_CONFIRM_POPUP));
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("trophy_get_req").empty(); }, 600));
  EXPECT_EQ(form_of("trophy_add_req"), (std::vector<devserver::form_field>{{"uid", KNOWN_UID},
                                                                           {"idx", "2"},
                                                                           {"goods_type", "0"},
                                                                           {"goods_index", "0"},
                                                                           {"goods_value", "1000"},
                                                                           {"db_idx", "1"}}));
  run_until([] { return false; }, 30);
  EXPECT_EQ(ns_trophy::trophy_info_mgr_my::instance().get_level(2), 1) << "the refetch keeps the bought trophy";
  ASSERT_TRUE(tap_until("btn_close", [] { return !is_show(index::TROPHY_OVERVIEW_HAVE); }, 600, index::TROPHY_OVERVIEW_HAVE));
  ASSERT_TRUE(tap_until("btn_close", [] { return !is_show(index::TROPHY_MANAGE); }, 600, index::TROPHY_MANAGE));

  // The HUD's event button: ATTENDANCE on its notice tab, the notices asked for without a form.
  run_until([] { return false; }, 30);  // the hidden popups fade out
  ASSERT_TRUE(tap_until("btn_event", [] { return is_show(index::ATTENDANCE); }));
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("notice_get_req").empty(); }, 600));
  EXPECT_TRUE(form_of("notice_get_req").empty());
  ASSERT_TRUE(tap_until("btn_close", [] { return !is_show(index::ATTENDANCE); }, 600, index::ATTENDANCE));

  // The HUD's album button.
  run_until([] { return false; }, 30);
  ASSERT_TRUE(tap_until("btn_album", [] { return is_show(index::ALBUM); }));
}

}  // namespace
