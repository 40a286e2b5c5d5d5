// The guild war in the composed client against the devserver on loopback: a
// registered player (team 1, grade 0) presses the lobby's guild button; the
// world map opens in guild mode, reports the reserved battle result with no
// region and enters guild mode through the enable answer, whose basic query
// fills the region owners. An unregistered player's guild button asks for
// the registration instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "frame/game_info_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_connect_mgr.h"
#include "stage_play.h"

namespace {

class guild_join : public e2e_support::composed_client_test {
 protected:
  std::vector<devserver::recorded_request> sent(const std::string& in_name) const {
    return server_->requests_named(in_name);
  }
  // The fixture's player has no guild team; this one is in team 1, grade 0.
  bool script_registered() { return script_basic_info("|9|end|-1|-1|end|", "|9|end|1|0|end|"); }
  bool to_the_guild_map() {
    if (!reached_scene("lobby")) return false;
    const int hook = app_.add_tick_hook(engine::tick_phase::input,
                                        [] { client::stage_play::click_scene_button("btn_guild_mode"); });
    const bool done = run_until([this] { return app_.scene_name() == "map"; }, 600, 1);
    app_.remove_tick_hook(hook);
    run_until([] { return false; }, 300, 5);  // the map's start-up requests
    return done;
  }
  static std::vector<std::string> keys(const devserver::recorded_request& in_request) {
    std::vector<std::string> out;
    for (const auto& [k, v] : in_request.fields) out.push_back(k);
    return out;
  }
  static std::string value(const devserver::recorded_request& in_request, const std::string& in_key) {
    for (const auto& [k, v] : in_request.fields)
      if (k == in_key) return v;
    return "<none>";
  }
};

TEST_F(guild_join, the_lobby_s_guild_button_opens_the_map_in_guild_mode_and_fills_the_region_owners) {
  ASSERT_TRUE(script_registered());
  ASSERT_TRUE(to_the_guild_map());
  ASSERT_TRUE(ns_guild::guild_info_mgr::instance().did_register());

  const auto enables = sent("guild_enable3_req");
  ASSERT_EQ(enables.size(), 1u);
  EXPECT_EQ(keys(enables[0]), (std::vector<std::string>{"type", "stage"}));
  EXPECT_EQ(value(enables[0], "type"), "1");  // MODE_ON_AFTER_LOGIN
  EXPECT_EQ(value(enables[0], "stage"), "-1");

  // The reserved result goes out with no region and no opponent.
  const auto ends = sent("guild_battle_end2_req");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(value(ends[0], "result"), "0");
  EXPECT_EQ(value(ends[0], "grade"), "-1");
  EXPECT_EQ(value(ends[0], "stage"), "-1");
  EXPECT_EQ(value(ends[0], "enemy_uid"), "-1");
  EXPECT_EQ(value(ends[0], "scene"), "8");

  EXPECT_TRUE(game_info_mgr::instance().is_guild_mode());
  EXPECT_EQ(sent("guild_stage_get2_req").size(), 1u);
  EXPECT_EQ(sent("guild_score_record_get3_req").size(), 1u);
  EXPECT_EQ(sent("guild_battle_cooltime_get_req").size(), 1u);
  EXPECT_FALSE(sent("guild_battle_result_get_req").empty());
  ns_guild::guild_stage_info_mgr& owners = ns_guild::guild_stage_info_mgr::instance();
  EXPECT_TRUE(owners.is_guild_my_region(0));
  EXPECT_EQ(owners.get_guild_type(4), 2);
  EXPECT_EQ(owners.my_region_count(), 1);
}

// A win the battle never reported goes out with the guild battle's party.
TEST_F(guild_join, a_reserved_win_is_reported_with_the_guild_party) {
  ASSERT_TRUE(script_registered());
  ASSERT_TRUE(reached_scene("lobby"));
  game_info_mgr::instance().set_guild_battle_result_reserved(ns_pvp::pvp_enum::WIN);
  // Hero 31 stands in the guild battle's party.
  const ns_party::party_info_mgr& parties = ns_party::party_info_mgr_my::instance();
  constexpr int32_t GUILD_BATTLE = ns_scene::scene_enum::GUILD_BATTLE;
  ns_party::party_info* set = parties.get_party_info(GUILD_BATTLE, parties.get_current_set_index(GUILD_BATTLE));
  ASSERT_NE(set, nullptr);
  ns_party::party_list changed, jokers;
  set->party_set(0, 31, false, false, &changed, &jokers);
  ASSERT_EQ(ns_party::party_connect_mgr::instance().make_str_party(GUILD_BATTLE), "0|31");
  ASSERT_TRUE(to_the_guild_map());
  const auto ends = sent("guild_battle_end2_req");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(value(ends[0], "result"), "1");
  EXPECT_EQ(value(ends[0], "party_list"), "0|31");
  EXPECT_EQ(value(ends[0], "hero_list"), "<none>");
  EXPECT_EQ(game_info_mgr::instance().guild_battle_result_reserved(), ns_pvp::pvp_enum::LOSE) << "the answer";
}

// One period gathered on the player's own region: its reward row goes out.
TEST_F(guild_join, taking_the_reward_of_the_player_s_region_sends_its_row) {
  ASSERT_TRUE(script_registered());
  ASSERT_TRUE(to_the_guild_map());
  ASSERT_EQ(ns_guild::guild_mgr::instance().calc_stage_reward_period(0), 1);
  const int32_t gathered = ns_guild::guild_mgr::instance().calc_stage_reward(0);
  ASSERT_GT(gathered, 0);
  ASSERT_TRUE(ns_guild::guild_mgr::instance().take_stage_reward(0));
  run_until([this] { return !sent("guild_stage_reward_take2_req").empty(); }, 300, 5);
  const auto takes = sent("guild_stage_reward_take2_req");
  ASSERT_EQ(takes.size(), 1u);
  EXPECT_EQ(value(takes[0], "grade"), "0");
  const std::string row = value(takes[0], "reward_list");
  EXPECT_EQ(row.rfind("0|1|", 0), 0u);  // stage 0, one period
  EXPECT_EQ(row.substr(row.rfind('|') + 1), std::to_string(gathered));
  // The answer makes the region full again.
  run_until([] { return ns_guild::guild_stage_info_mgr::instance().get_item(0, false)->reward_cooltime_sec() == 43200; },
            300, 5);
  EXPECT_EQ(ns_guild::guild_stage_info_mgr::instance().get_item(0, false)->reward_cooltime_sec(), 43200);
}

TEST_F(guild_join, without_a_team_the_lobby_s_guild_button_asks_for_the_registration) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(client::stage_play::click_scene_button("btn_guild_mode"));
  run_until([this] { return !sent("guild_register_info_get_req").empty(); }, 300, 5);
  const auto enables = sent("guild_enable3_req");
  ASSERT_EQ(enables.size(), 1u);
  EXPECT_EQ(value(enables[0], "type"), "2");  // SHOW_REGISTER
  EXPECT_EQ(sent("guild_register_info_get_req").size(), 1u);
  EXPECT_TRUE(sent("guild_battle_end2_req").empty());
  EXPECT_EQ(app_.scene_name(), "lobby");
}

}  // namespace
