// The arena core in the composed client against the devserver on loopback:
// the returning player goes from the lobby's story mode button to the world
// map. With the stage before the arena's map place cleared, the map reports
// the arena's reserved result with no opponent ("-1") and the enable request
// can start an arena battle: it finds the fixture's opponent and loads its
// line-up into the opponent stores. While the place is locked, nothing of
// the arena that needs it goes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/screens/pvp_basic_select.h"
#include "frame/scene_mgr.h"
#include "composed_client_fixture.h"
#include "heroes/hero_info_mgr.h"
#include "ui/popup_mgr.h"

namespace {

class arena_join : public e2e_support::composed_client_test {
 protected:
  std::vector<devserver::recorded_request> sent(const std::string& in_name) const {
    return server_->requests_named(in_name);
  }
  // Stage 4 leads to the arena's place (stage 7); the fixture's player has not cleared it.
  bool script_stage_4_cleared() {
    return script_basic_info("|0|12|11|40|1|1|1|-1|end|", "|0|12|11|40|1|1|1|-1|4|3|2|-1|end|");
  }
  static std::string value(const devserver::recorded_request& in_request, const std::string& in_key) {
    for (const auto& [k, v] : in_request.fields)
      if (k == in_key) return v;
    return "<none>";
  }
};

TEST_F(arena_join, from_the_map_the_reserved_result_is_reported_and_an_arena_start_loads_the_opponent) {
  ASSERT_TRUE(script_stage_4_cleared());
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(ns_pvp_basic::pvp_basic_mgr::is_play_enable(false));
  const auto ends = sent("pvp_basic_end3_req");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(value(ends[0], "enemy_uid"), "-1");
  EXPECT_EQ(value(ends[0], "result"), "0");

  ASSERT_TRUE(ns_pvp_basic::pvp_basic_connect_mgr::instance().enable_get(ns_pvp_basic::pvp_basic_enum::BATTLE_START));
  ASSERT_TRUE(run_until([this] { return app_.scene_name() == "pvp_basic"; }));
  EXPECT_EQ(sent("enemy_get2_req").size(), 1u);
  EXPECT_EQ(ns_pvp_basic::pvp_basic_mgr::instance().enemy_name(), "Rival");
  EXPECT_EQ(ns_unit::hero::hero_info_mgr_enemy::instance().count(), 3);
}

// The player's way in: the map's arena button opens the select popup, whose
// start button goes through find-enemy and the line-up into the arena scene.
TEST_F(arena_join, the_map_s_arena_button_opens_the_select_popup_whose_start_enters_the_arena) {
  ASSERT_TRUE(script_stage_4_cleared());
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap("btn_pvp"));
  using index = ns_popup::popup_enum::index;
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::PVP_BASIC_SELECT); }, 300, 1));
  settle(120);  // the opening's requests and the indicator's half second
  EXPECT_EQ(sent("pvp_basic_cooltime_refresh_req").size(), 1u);
  ASSERT_TRUE(tap(index::PVP_BASIC_SELECT, "btn_start"));
  // The arena party holds the stage party's two heroes (its default load), with places free: the
  // party warning asks first, and its auto fill starts.
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::PARTY_WARNING); }, 60, 10));
  settle(20);  // the warning's fade-in
  ASSERT_TRUE(tap(index::PARTY_WARNING, "btn_auto_all"));
  ASSERT_TRUE(run_until([this] { return app_.scene_name() == "pvp_basic"; }));
  EXPECT_EQ(sent("pvp_basic_find_enemy_req").size(), 1u);
  EXPECT_EQ(sent("enemy_get2_req").size(), 1u);
}

// Back from the arena scene, the map reports the battle's reserved result
// against the opponent and opens the select popup again on its stage tab,
// whose panels the player can walk through.
TEST_F(arena_join, back_from_the_arena_scene_the_map_reports_the_result_and_reopens_the_select_popup) {
  ASSERT_TRUE(script_stage_4_cleared());
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(ns_pvp_basic::pvp_basic_connect_mgr::instance().enable_get(ns_pvp_basic::pvp_basic_enum::BATTLE_START));
  ASSERT_TRUE(run_until([this] { return app_.scene_name() == "pvp_basic"; }));
  const std::string opponent = ns_pvp_basic::pvp_basic_mgr::instance().enemy_uid();
  ASSERT_FALSE(opponent.empty());
  ns_scene::scene_mgr::instance()->change_scene(ns_scene::scene_enum::MAP, true, true, true);
  ASSERT_TRUE(run_until([this] { return app_.scene_name() == "map"; }));
  using index = ns_popup::popup_enum::index;
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::PVP_BASIC_SELECT); }, 600, 1));
  run_until([this] { return sent("pvp_basic_end3_req").size() >= 2; }, 300, 1);
  const auto ends = sent("pvp_basic_end3_req");
  ASSERT_EQ(ends.size(), 2u) << "the map's start-up report, then the battle's";
  EXPECT_EQ(value(ends[1], "enemy_uid"), opponent);
  EXPECT_EQ(value(ends[1], "result"), "0");
  auto* popup = dynamic_cast<ns_pvp_basic::pvp_basic_select*>(
      ns_popup::popup_mgr::instance().get_item(index::PVP_BASIC_SELECT));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_type(), ns_pvp_basic::pvp_basic_select::STAGE);
  settle(120);  // the opening's requests
  // The reported battle's result stands in front; a player closes it first.
  ASSERT_TRUE(tap_away_arrival_results());
  ASSERT_TRUE(ns_popup::popup_mgr::instance().is_show(index::PVP_BASIC_SELECT));
  for (const char* tab : {"item_ranking", "item_battle_result", "item_hall_of_fame"}) {
    ASSERT_TRUE(tap(index::PVP_BASIC_SELECT, tab));
    settle(5);
  }
  settle(120);
  EXPECT_EQ(popup->current_type(), ns_pvp_basic::pvp_basic_select::HALL_OF_FAME);
  for (const char* name : {"pvp_basic_ranking_get2_req", "pvp_basic_battle_result_get_req", "pvp_basic_hof_get_req"})
    EXPECT_EQ(sent(name).size(), 1u) << name;
  EXPECT_EQ(value(sent("pvp_basic_hof_get_req")[0], "period"), "99999");
}

TEST_F(arena_join, a_locked_arena_place_sends_no_arena_request_from_the_map) {
  ASSERT_TRUE(to_the_map());
  EXPECT_FALSE(ns_pvp_basic::pvp_basic_mgr::is_play_enable(false));
  EXPECT_TRUE(sent("pvp_basic_end3_req").empty());
  EXPECT_TRUE(sent("pvp_basic_reward_get_req").empty());
}

}  // namespace
