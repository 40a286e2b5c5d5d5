// The infinity tower in the composed client against the devserver on
// loopback: the world map's tower button opens the select popup, which asks
// the player's floors; its start checks the tower and enters the tower
// scene. From the select popup's return button a paid return (during the
// cooldown) takes the star stones, checks the tower and reports the return,
// and the world map shows the select popup again on the new floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "composed_client_fixture.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;

class tower_join : public e2e_support::composed_client_test {
 protected:
  std::vector<devserver::recorded_request> sent(const std::string& in_name) const {
    return server_->requests_named(in_name);
  }
  static std::string value(const devserver::recorded_request& in_request, const std::string& in_key) {
    for (const auto& [k, v] : in_request.fields)
      if (k == in_key) return v;
    return "<none>";
  }
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  // Stage 4 cleared (the fixture's player has not).
  bool script_tower_open() {
    return script_basic_info("|0|12|11|40|1|1|1|-1|end|", "|0|12|11|40|1|1|1|-1|4|3|2|-1|end|");
  }
  // The packaged tower stage follows stage 4, which the scripted player has cleared.
  static bool tower_follows_a_cleared_stage() {
    const auto stage = map::stage_data_mgr::instance().get_item(ns_infinity_tower::infinity_tower_mgr::instance().stage_index());
    return stage && stage->is_connected_prev(4) && map::map_mgr::instance().is_stage_clear(4);
  }
  void settle(int in_frames) {
    run_until([] { return false; }, in_frames, 1);
  }
  // The HUD's tower button, then the floors and the half second before the content.
  bool open_select() {
    const ::testing::AssertionResult opened = tap_until("btn_infinity_tower", [] { return is_show(index::INFINITY_TOWER_SELECT); }, 300);
    EXPECT_TRUE(opened);
    if (!opened) return false;
    settle(90);
    return true;
  }
};

TEST_F(tower_join, the_map_s_tower_button_opens_the_select_popup_whose_start_enters_the_tower) {
  ASSERT_TRUE(script_tower_open());
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tower_follows_a_cleared_stage());
  ASSERT_TRUE(ns_infinity_tower::infinity_tower_mgr::instance().is_play_enable(false));
  ASSERT_TRUE(open_select());
  ASSERT_EQ(sent("infinity_tower_get_req").size(), 1u);
  EXPECT_EQ(value(sent("infinity_tower_get_req")[0], "uid"), KNOWN_UID);
  EXPECT_EQ(ns_infinity_tower::infinity_tower_info_mgr::instance().current_lv(), 120);
  ASSERT_TRUE(tap(index::INFINITY_TOWER_SELECT, "btn_start"));
  // The fixture's tower party is empty: the party warning asks first, and its auto fill starts.
  ASSERT_TRUE(run_until([] { return is_show(index::PARTY_WARNING); }, 60, 1));
  settle(20);  // the warning's fade-in
  ASSERT_TRUE(tap(index::PARTY_WARNING, "btn_auto_all"));
  ASSERT_TRUE(run_until([this] { return app_.scene_name() == "infinity_tower"; }));
  const auto checks = sent("infinity_tower_enable_req");
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(value(checks[0], "type"), "1");
}

TEST_F(tower_join, a_paid_return_checks_the_tower_reports_400_star_stones_and_the_map_shows_the_new_floor) {
  devserver::scripted_answer cooling;
  cooling.body = "0|1|120|150|2|3600";
  server_->script("infinity_tower_get_req", cooling, "", 2);
  ASSERT_TRUE(script_tower_open());
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tower_follows_a_cleared_stage());
  ASSERT_TRUE(open_select());
  ASSERT_TRUE(tap(index::INFINITY_TOWER_SELECT, "btn_return"));
  ASSERT_TRUE(run_until([] { return is_show(index::INFINITY_TOWER_RETURN); }, 120, 1));
  settle(30);
  ASSERT_TRUE(tap(index::INFINITY_TOWER_RETURN, "btn_return_direct"));
  ASSERT_TRUE(run_until([] { return is_show(index::COMMON_CONFIRM_POPUP); }, 60, 1));
  settle(20);
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  ASSERT_TRUE(run_until([this] { return !sent("infinity_tower_return_req").empty(); }, 300, 5));
  settle(60);
  const auto checks = sent("infinity_tower_enable_req");
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(value(checks[0], "type"), "0");
  const auto returns = sent("infinity_tower_return_req");
  ASSERT_EQ(returns.size(), 1u);
  EXPECT_EQ(value(returns[0], "direct_value"), "400");
  EXPECT_EQ(value(returns[0], "lv"), "120");
  EXPECT_EQ(value(returns[0], "new_lv"), "12");
  EXPECT_EQ(value(returns[0], "goods_value"), "600");
  EXPECT_EQ(value(returns[0], "is_best"), "0");
  EXPECT_TRUE(ns_infinity_tower::infinity_tower_mgr::instance().did_return());
  EXPECT_EQ(app_.scene_name(), "map");
  EXPECT_FALSE(is_show(index::INFINITY_TOWER_RETURN));
  // Already on the world map: the select popup again, asking the new state.
  EXPECT_TRUE(run_until([] { return is_show(index::INFINITY_TOWER_SELECT); }, 120, 1));
  EXPECT_EQ(sent("infinity_tower_get_req").size(), 3u);
}

}  // namespace
