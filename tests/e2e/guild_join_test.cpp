// The guild war in the composed client against the devserver on loopback: a
// registered player (team 1, grade 0) presses the lobby's guild button; the
// world map opens in guild mode, reports the reserved battle result with no
// region and enters guild mode through the enable answer, whose basic query
// fills the region owners. An unregistered player's guild button asks for
// the registration instead, whose popup registers the chosen team. On the
// guild map the defence result poll shows its rows and the closing clears
// them on the server; a battle's end answer shows the battle result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_connect_mgr.h"
#include "stage_play.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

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
    const ::testing::AssertionResult done = tap_until("btn_guild_mode", [this] { return app_.scene_name() == "map"; });
    EXPECT_TRUE(done);
    run_until([] { return false; }, 300, 5);  // the map's start-up requests
    EXPECT_TRUE(tap_away_arrival_results());
    return static_cast<bool>(done);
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
  static bool shown(ns_popup::popup_enum::index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  bool wait_shown(ns_popup::popup_enum::index in_index) {
    return run_until([in_index] { return shown(in_index); }, 300, 5);
  }
  static std::string text_in(ns_popup::popup_enum::index in_index, std::string_view in_name) {
    ns_popup::popup* popup = ns_popup::popup_mgr::instance().get_item(in_index);
    engine::game_object* obj = popup ? client::stage_play::find_descendant(popup->owner(), in_name) : nullptr;
    engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr;
    return txt ? txt->get_text() : "<none>";
  }
};

using index = ns_popup::popup_enum::index;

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
  ASSERT_TRUE(tap("btn_guild_mode"));
  run_until([this] { return !sent("guild_register_info_get_req").empty(); }, 300, 5);
  const auto enables = sent("guild_enable3_req");
  ASSERT_EQ(enables.size(), 1u);
  EXPECT_EQ(value(enables[0], "type"), "2");  // SHOW_REGISTER
  EXPECT_EQ(sent("guild_register_info_get_req").size(), 1u);
  EXPECT_TRUE(sent("guild_battle_end2_req").empty());
  EXPECT_EQ(app_.scene_name(), "lobby");
}

// The register-info answer opens the registration; the first team's button
// and the confirm send the register request, whose answer opens the guild map.
TEST_F(guild_join, the_registration_registers_the_chosen_team_and_opens_the_guild_map) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(tap("btn_guild_mode"));
  ASSERT_TRUE(wait_shown(index::GUILD_REGISTER));
  run_until([] { return false; }, 20, 5);
  ASSERT_TRUE(tap(index::GUILD_REGISTER, "btn_register"));  // team 1's
  ASSERT_TRUE(wait_shown(index::COMMON_CONFIRM_POPUP));
  run_until([] { return false; }, 20, 5);
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  ASSERT_TRUE(run_until([this] { return !sent("guild_register2_req").empty(); }, 300, 5));
  const auto registers = sent("guild_register2_req");
  ASSERT_EQ(registers.size(), 1u);
  EXPECT_EQ(value(registers[0], "uid"), KNOWN_UID);
  EXPECT_EQ(value(registers[0], "guild"), "0");
  EXPECT_EQ(value(registers[0], "reward_type"), "2");
  EXPECT_EQ(value(registers[0], "reward_index"), "2");
  EXPECT_EQ(value(registers[0], "reward_value"), "1");
  ASSERT_TRUE(run_until([this] { return app_.scene_name() == "map"; }, 600, 5));
  EXPECT_FALSE(shown(index::GUILD_REGISTER));
  EXPECT_EQ(ns_guild::guild_info_mgr::instance().my_team(), 0);
  EXPECT_TRUE(game_info_mgr::instance().is_guild_mode());
}

// The poll at guild mode's start brings two defences; closing the list clears them once.
TEST_F(guild_join, the_defence_results_are_listed_and_their_closing_clears_them_once) {
  ASSERT_TRUE(script_registered());
  devserver::scripted_answer results;
  results.body = "0|1|0|0|990|1000|<b>Raider</b>|1500|2026-12-28 10:00|1|4|1000|980|Rival|900|2026-12-28 11:00|end";
  server_->script("guild_battle_result_get_req", results);
  ASSERT_TRUE(to_the_guild_map());
  ASSERT_TRUE(wait_shown(index::GUILD_BATTLE_RESULT_RESERVED));
  EXPECT_EQ(text_in(index::GUILD_BATTLE_RESULT_RESERVED, "txt_result"), "<color=#00CCCC>W</color>");
  EXPECT_EQ(text_in(index::GUILD_BATTLE_RESULT_RESERVED, "txt_time"), "2026-12-28 10:00");
  EXPECT_EQ(text_in(index::GUILD_BATTLE_RESULT_RESERVED, "txt_enemy_name").find("<b>"), std::string::npos);
  EXPECT_TRUE(sent("guild_battle_result_clean_req").empty());
  run_until([] { return false; }, 20, 5);
  ASSERT_TRUE(tap(index::GUILD_BATTLE_RESULT_RESERVED, "btn_confirm"));
  ASSERT_TRUE(run_until([this] { return !sent("guild_battle_result_clean_req").empty(); }, 300, 5));
  run_until([] { return false; }, 60, 5);
  const auto cleans = sent("guild_battle_result_clean_req");
  ASSERT_EQ(cleans.size(), 1u);
  EXPECT_EQ(value(cleans[0], "uid"), KNOWN_UID);
  EXPECT_FALSE(shown(index::GUILD_BATTLE_RESULT_RESERVED));
}

// The guild battle scenes send the end request after a battle; its answer shows the result.
TEST_F(guild_join, a_won_battle_s_end_answer_shows_the_result_until_confirmed) {
  ASSERT_TRUE(script_registered());
  ASSERT_TRUE(to_the_guild_map());
  // A win hands the region the guild battle's party: hero 31 stands in it.
  const ns_party::party_info_mgr& parties = ns_party::party_info_mgr_my::instance();
  constexpr int32_t GUILD_BATTLE = ns_scene::scene_enum::GUILD_BATTLE;
  ns_party::party_info* set = parties.get_party_info(GUILD_BATTLE, parties.get_current_set_index(GUILD_BATTLE));
  ASSERT_NE(set, nullptr);
  ns_party::party_list changed, jokers;
  set->party_set(0, 31, false, false, &changed, &jokers);
  devserver::scripted_answer won;
  won.body = "0|1|0|4|1020|1000|Rival|1234";
  server_->script("guild_battle_end2_req", won);
  ASSERT_TRUE(ns_guild::guild_connect_mgr::instance().battle_end(ns_pvp::pvp_enum::WIN, 0, 4, "rival_uid_0001", nullptr));
  ASSERT_TRUE(wait_shown(index::GUILD_BATTLE_RESULT));
  const auto ends = sent("guild_battle_end2_req");
  ASSERT_FALSE(ends.empty());
  EXPECT_EQ(value(ends.back(), "result"), "1");
  EXPECT_EQ(value(ends.back(), "stage"), "4");
  EXPECT_EQ(value(ends.back(), "enemy_uid"), "rival_uid_0001");
  EXPECT_EQ(text_in(index::GUILD_BATTLE_RESULT, "txt_result"), lang_mgr::instance().get_text("WIN"));
  EXPECT_EQ(text_in(index::GUILD_BATTLE_RESULT, "txt_rank"), "1,234");
  EXPECT_NE(text_in(index::GUILD_BATTLE_RESULT, "txt_score").find("<color=#00FFFF>(+20)</color>"), std::string::npos);
  run_until([] { return false; }, 20, 5);
  ASSERT_TRUE(tap(index::GUILD_BATTLE_RESULT, "btn_confirm"));
  EXPECT_TRUE(run_until([] { return !shown(index::GUILD_BATTLE_RESULT); }, 120, 5));
}

}  // namespace
