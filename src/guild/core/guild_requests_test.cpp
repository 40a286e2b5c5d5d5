// The guild war manager and its requests over the devserver: the mode
// switch, the last played region report, the enable answer's ways, the
// reserved battle result, region rewards, season results and the login rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guild/core/guild_test_fixture.h"
#include "engine/ui_graphic.h"
#include "frame/conf.h"
#include "frame/lang_mgr.h"
#include "ui/popup_mgr.h"

namespace guild_test {
namespace {

using ns_guild::guild_enum;
using ns_pvp::pvp_enum;
using C = ns_guild::guild_connect_mgr;
using T = guild_enum::ENABLE_SEND_TYPE;

// Records the guild mode switches the manager announces, in order, so a test can tell a switch
// that was announced from one written straight into game_info_mgr.
class guild_requests : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    // Connected after the base SetUp, so nothing done during set-up lands in modes and each test
    // starts with an empty list.
    mode_sub_ = guild().event_mode_change.connect([this](bool in_mode) { modes.push_back(in_mode); });
  }
  // An enable answer: state, version, season, seconds left, mining type, send type, stage.
  static std::string enable_body(guild_enum::state in_state, const std::string& in_version, int in_season, int in_remain,
                                 T in_type, int in_stage = -1) {
    // Example: SEASON, "1.2", 3, 500, MODE_ON gives "0|<SEASON>|1.2|3|500|0|<MODE_ON>|-1". The
    // fixed 0 before the send type is the mining type, which these tests do not vary, and stage -1
    // stands for no stage.
    return "0|" + std::to_string(guild_enum::to_int(in_state)) + "|" + in_version + "|" + std::to_string(in_season) +
           "|" + std::to_string(in_remain) + "|0|" + std::to_string(guild_enum::to_int(in_type)) + "|" +
           std::to_string(in_stage);
  }
  static std::string version() { return conf::CLIENT_VERSION(); }
  // Sets what the manager holds before an answer comes. The handler compares the answer with it,
  // so this choice decides whether the same body reads as a season start, a new season or no
  // change.
  void season(guild_enum::state in_state, int in_number) {
    state().set_state(in_state);
    state().set_season(in_number);
  }

  std::vector<bool> modes;

 private:
  // Declared after modes, so it is destroyed first and the callback cannot write into a vector
  // that is already gone.
  subscription mode_sub_;
};

TEST_F(guild_requests, asking_for_guild_mode_again_is_refused_unless_after_login) {
  game_info_mgr::instance().set_is_guild_mode(true);
  // The mode is already on, so the repeat returns 0 and announces nothing. The same call with the
  // third argument true goes through, although the mode value does not change.
  EXPECT_EQ(guild().set_mode(true, true, false), 0);
  EXPECT_TRUE(modes.empty());
  EXPECT_EQ(guild().set_mode(true, true, true), 1);
  EXPECT_EQ(modes, (std::vector<bool>{true}));
  // Requests wait in a queue until the link is drained; sent() read before this would miss them.
  drain();
  ASSERT_EQ(sent("guild_stage_get2_req").size(), 1u) << "the basic query";
  EXPECT_EQ(sent("guild_stage_get2_req")[0], (test_support::sent_form{{"grade", "0"}}));
  EXPECT_EQ(sent("guild_battle_cooltime_get_req").size(), 1u);
  EXPECT_EQ(sent("guild_battle_result_get_req").size(), 1u) << "the defence poll starts at once";
  // Leaving is a real change, so it is accepted without the after-login argument. The basic query
  // then returns 0 because it needs guild mode.
  EXPECT_EQ(guild().set_mode(false, true, false), 1);
  EXPECT_EQ(guild().send_basic_query(false, false), 0) << "story mode";
}

TEST_F(guild_requests, the_last_played_region_is_reported_once_per_new_index) {
  // Loading seeds index 7 without a report. Then -1 is ignored, 7 equals the held index, 12 is new
  // and the second 12 is a repeat, which leaves one report. Had -1 been stored, the following 7
  // would have counted as new and made a second report.
  guild().load_last_played_stage_index(7);
  guild().set_last_played_stage_index(-1);
  guild().set_last_played_stage_index(7);
  guild().set_last_played_stage_index(12);
  guild().set_last_played_stage_index(12);
  drain();
  const auto reports = sent("guild_stage_current_set_req");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(test_support::request_session::value(reports[0], "value"), "12");
  EXPECT_EQ(guild().last_played_stage_index(), 12);
}

TEST_F(guild_requests, an_over_season_or_an_old_server_refuses_guild_mode) {
  game_info_mgr::instance().set_is_guild_mode(true);
  // The state sent is SEASON with 0 seconds left, and the manager turns that pair into CALC_RESULT
  // by itself. Anything that reads the state after an answer must expect it to differ from the one
  // sent.
  deliver<&C::onEnableGetAns>(enable_body(guild_enum::state::SEASON, version(), 3, 0, T::MODE_ON_AFTER_LOGIN));
  EXPECT_EQ(state().state(), guild_enum::state::CALC_RESULT) << "no seconds left: results are being counted";
  EXPECT_FALSE(game_info_mgr::instance().is_guild_mode());
  EXPECT_TRUE(shown(popup_test::index::COMMON_POPUP)) << "the maintenance popup";
  // The first popup has to be gone before the second half, or the later check that COMMON_POPUP is
  // not shown would see this one.
  mgr().hide_all(false);
  step(30);

  game_info_mgr::instance().set_is_guild_mode(true);
  // With 500 seconds left the season itself is fine, so the refusal can come from the version
  // alone.
  deliver<&C::onEnableGetAns>(enable_body(guild_enum::state::SEASON, "1.2", 3, 500, T::MODE_ON_AFTER_LOGIN));
  EXPECT_FALSE(game_info_mgr::instance().is_guild_mode());
  EXPECT_FALSE(shown(popup_test::index::COMMON_POPUP)) << "the update popup only";
}

TEST_F(guild_requests, a_season_start_shows_its_popup_and_each_send_type_goes_its_way) {
  // The number stays 3 on both sides; going from FREE_SEASON to SEASON is what counts as a start
  // here. The state is put back before each answer, since the answer before it has already moved
  // it to SEASON.
  season(guild_enum::state::FREE_SEASON, 3);
  deliver<&C::onEnableGetAns>(enable_body(guild_enum::state::SEASON, version(), 3, 500, T::MODE_ON));
  EXPECT_TRUE(game_info_mgr::instance().is_guild_mode());
  EXPECT_EQ(modes, (std::vector<bool>{true}));
  drain();
  EXPECT_EQ(sent("guild_stage_get2_req").size(), 1u);

  season(guild_enum::state::FREE_SEASON, 3);
  // Forgets the requests logged so far, so the count of 1 below belongs to the REFRESH answer and
  // not to the MODE_ON one before it.
  link.server->reset();
  deliver<&C::onEnableGetAns>(enable_body(guild_enum::state::SEASON, version(), 3, 500, T::REFRESH));
  drain();
  EXPECT_EQ(sent("guild_stage_get2_req").size(), 1u) << "the basic query after a start";

  season(guild_enum::state::FREE_SEASON, 3);
  link.server->reset();
  // The send type decides what follows a start: SHOW_REGISTER asks for the register info and
  // leaves the basic query out.
  deliver<&C::onEnableGetAns>(enable_body(guild_enum::state::SEASON, version(), 3, 500, T::SHOW_REGISTER));
  drain();
  EXPECT_EQ(sent("guild_register_info_get_req").size(), 1u);
  EXPECT_TRUE(sent("guild_stage_get2_req").empty());
}

TEST_F(guild_requests, a_new_season_asks_its_results_and_starts_no_battle) {
  // The held season is 4 and the answer says 5, so the state is the same but the season is new.
  season(guild_enum::state::SEASON, 4);
  // Region 1 belongs to team 2 while the player is in team 1, so it could be attacked. The empty
  // enemy_loads below therefore shows that the new season dropped the battle, not that the region
  // was refused.
  owners().get_item(1, true)->set_guild_type(2);
  deliver<&C::onEnableGetAns>(enable_body(guild_enum::state::SEASON, version(), 5, 500, T::BATTLE_START, 1));
  drain();
  EXPECT_EQ(sent("guild_stage_get2_req").size(), 1u);
  EXPECT_EQ(sent("guild_season_result_get3_req").size(), 1u);
  EXPECT_TRUE(enemy_loads.empty());
  EXPECT_EQ(state().season(), 5);
}

TEST_F(guild_requests, a_battle_start_loads_an_owner_and_refuses_the_player_s_own_team) {
  // State and number match the answer, so no season change gets in the way of the battle start.
  season(guild_enum::state::SEASON, 3);
  auto owner = owners().get_item(1, true);
  owner->set_guild_type(2);
  owner->set_uid("rival");
  deliver<&C::onEnableGetAns>(enable_body(guild_enum::state::SEASON, version(), 3, 500, T::BATTLE_START, 1));
  // The fixture's enemy link writes each load as uid@stage, so this checks both the owner asked
  // for and the region.
  EXPECT_EQ(enemy_loads, (std::vector<std::string>{"rival@1"}));
  EXPECT_EQ(guild().last_played_stage_index(), 1);

  game_info_mgr::instance().set_is_guild_mode(true);
  // The same answer again, but region 1 now belongs to the player's team 1. No second enemy is
  // loaded and guild mode is left.
  owner->set_guild_type(1);
  deliver<&C::onEnableGetAns>(enable_body(guild_enum::state::SEASON, version(), 3, 500, T::BATTLE_START, 1));
  EXPECT_EQ(enemy_loads.size(), 1u);
  EXPECT_FALSE(game_info_mgr::instance().is_guild_mode()) << "UNKNOWN leaves guild mode";
  // Setting the flag on game_info_mgr above announced nothing; the single false comes from the
  // manager leaving the mode.
  EXPECT_EQ(modes, (std::vector<bool>{false}));
}

TEST_F(guild_requests, a_won_battle_needs_a_party_and_an_even_score_refetches_the_heroes) {
  // LOSE is reserved beforehand to show that the refused win is turned down before it can
  // overwrite the reserved result.
  game_info_mgr::instance().set_guild_battle_result_reserved(pvp_enum::LOSE);
  EXPECT_FALSE(connect().battle_end(pvp_enum::WIN, 0, 1, "rival", nullptr)) << "the fixture has no guild party";
  EXPECT_EQ(game_info_mgr::instance().guild_battle_result_reserved(), pvp_enum::LOSE);

  // A loss needs no party, so the same call with LOSE is sent, with result "0" in its form.
  ASSERT_TRUE(connect().battle_end(pvp_enum::LOSE, 0, 1, "rival", nullptr));
  drain();
  const auto ends = sent("guild_battle_end2_req");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(test_support::request_session::value(ends[0], "result"), "0");
  EXPECT_EQ(test_support::request_session::value(ends[0], "scene"), "8");
  link.server->reset();
  // Fields 2 and 3 are grade 0 and region 1, fields 4 and 5 the new and the old score. 1200
  // against 1200 is no gain, so the region stays as it is and the heroes are asked again; 1220
  // against 1200 below is a rise of 20 and takes the region.
  deliver<&C::onBattleEndAns>("0|1|0|1|1200|1200|Rival|3");
  drain();
  EXPECT_EQ(sent("hero_get4_req").size(), 1u);
  EXPECT_FALSE(owners().is_guild_my_region(1)) << "no capture";
  deliver<&C::onBattleEndAns>("0|1|0|1|1220|1200|Rival|3");
  EXPECT_TRUE(owners().is_guild_my_region(1)) << "a rise captures the region";
}

// The world map's resend of the reserved result is answered for grade -1. In
// guild mode the map counts as the guild battle where the player looks, yet
// only a loaded guild battle scene stops on the answer.
TEST_F(guild_requests, a_refused_end_answer_stops_a_loaded_guild_battle_scene_only) {
  game_info_mgr::instance().set_is_guild_mode(true);
  // Seeds region 1 as the last played one without sending a report, so the map looks like a guild
  // battle to the code that asks where the player is.
  guild().load_last_played_stage_index(1);
  deliver<&C::onBattleEndAns>("0|1|-1|-1|0|0|-|0");
  drain();
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  EXPECT_FALSE(shown(popup_test::index::COMMON_POPUP));
  EXPECT_TRUE(sent("guild_battle_start_error_req").empty());

  // Nothing but the loaded scene changes; the body is the same as above. The pause, the popup and
  // the error request therefore depend on the scene and not on the guild mode flag.
  scenes()->reset_scene(S::GUILD_BATTLE);
  deliver<&C::onBattleEndAns>("0|1|-1|-1|0|0|-|0");
  drain();
  EXPECT_TRUE(game_info_mgr::instance().is_pause());
  EXPECT_TRUE(shown(popup_test::index::COMMON_POPUP));
  const auto errors = sent("guild_battle_start_error_req");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(test_support::request_session::value(errors[0], "code"), "998");
  // The pause flag sits in a singleton that reset_all does not clear, so it is put back here for
  // the tests that follow.
  game_info_mgr::instance().set_is_pause(false);
}

TEST_F(guild_requests, region_rewards_go_out_as_one_list_and_refill_each_taken_region) {
  for (int32_t stage : {0, 1}) {
    auto item = owners().get_item(stage, true);
    item->set_guild_type(1);
    item->set_uid(test_support::request_session::UID);
    item->set_reward_cooltime_sec(stage == 0 ? 0 : 41400);
  }
  ASSERT_TRUE(guild().take_stage_reward_all());
  drain();
  const auto takes = sent("guild_stage_reward_take2_req");
  ASSERT_EQ(takes.size(), 1u);
  // Each row is region, units, reward type, reward index and amount. A full cooldown of 43200 s
  // makes 24 units, so one unit is 1800 s and worth 2400 / 24 = 100. Region 0 has 0 s left, which
  // gives 24 units and 2400; region 1 has 41400 s left, so 1800 s have passed, which gives 1 unit
  // and 100.
  EXPECT_EQ(test_support::request_session::value(takes[0], "reward_list"), "0|24|0|0|2400,1|1|0|0|100");
  EXPECT_EQ(connect().guild_stage_reward_list(), nullptr) << "the answer took its list";
  // Both regions restart at the full 43200 s, including the one that gave a single unit. At that
  // value no unit is ready, so the next take is refused.
  for (int32_t stage : {0, 1}) EXPECT_EQ(owners().get_item(stage, false)->reward_cooltime_sec(), 43200);
  EXPECT_FALSE(guild().take_stage_reward(0)) << "nothing gathered now";
}

// Two takes whose answers come after both were sent: each refills its own region.
TEST_F(guild_requests, each_reward_take_answer_refills_the_regions_its_own_request_took) {
  for (int32_t stage : {0, 1}) {
    auto item = owners().get_item(stage, true);
    item->set_guild_type(1);
    item->set_uid(test_support::request_session::UID);
    item->set_reward_cooltime_sec(0);
  }
  std::vector<int32_t> refreshed;
  const subscription sub = guild().event_stage_reward_refresh.connect([&refreshed](int32_t in_stage) {
    // Negative values name no region and are left out, so the list holds region indexes in the
    // order they were refilled.
    if (in_stage >= 0) refreshed.push_back(in_stage);
  });
  // Each request leaves the queue before the next is sent, as after its transfer began.
  ASSERT_TRUE(guild().take_stage_reward(0));
  // The list pointer identifies the request. It is kept here because the second take replaces the
  // one the manager holds.
  const auto first = connect().guild_stage_reward_list();
  link.net->reset(false);
  ASSERT_TRUE(guild().take_stage_reward(1));
  const auto second = connect().guild_stage_reward_list();
  link.net->reset(false);
  ASSERT_NE(first, second);
  // The answer names no region, so the regions to refill can come from nowhere but the list passed
  // along with it.
  const auto body = lib_network::http_connect::retrieve_packet("0|1");
  // Answering the first take must refill region 0 and leave the held list alone, since that now
  // belongs to the second take.
  connect().onStageRewardTakeAns(&*body, first);
  EXPECT_EQ(refreshed, (std::vector<int32_t>{0}));
  EXPECT_EQ(connect().guild_stage_reward_list(), second) << "the later take is still awaited";
  connect().onStageRewardTakeAns(&*body, second);
  EXPECT_EQ(refreshed, (std::vector<int32_t>{0, 1}));
}

TEST_F(guild_requests, a_season_result_keeps_the_team_or_moves_it_first) {
  // Four empty lists: score reward, team reward, its sub rewards and the new team. Without a new
  // team row the player stays in team 1.
  deliver<&C::onSeasonResultGetAns>("0|1|end|end|end|end");
  EXPECT_EQ(state().my_team(), 1);
  // The last list holds one row of two fields, a move from team 1 to team 2.
  deliver<&C::onSeasonResultGetAns>("0|1|end|end|end|1|2|end");
  EXPECT_EQ(state().my_team(), 2);
  // The new team row has one field where it needs two, so the whole answer is dropped before any
  // of it is applied.
  deliver<&C::onSeasonResultGetAns>("0|1|end|end|end|1|end");  // a cut list
  EXPECT_EQ(state().my_team(), 2);
}

TEST_F(guild_requests, the_login_rows_register_the_player_or_leave_them_out) {
  // The fixture has already registered the player in team 1; without this reset the checks would
  // pass on that alone.
  state().reset();
  int index = 0;
  lib_network::packet rows{"0", "1", "0", "end"};  // after the answer's prefix
  EXPECT_EQ(connect().my_team_retrieve(&rows, index), 1);
  EXPECT_EQ(state().my_team(), 1);
  EXPECT_EQ(state().my_grade(), 0);
  EXPECT_TRUE(state().did_register());
  state().reset();
  index = 0;
  lib_network::packet none{"0", "end"};
  EXPECT_EQ(connect().my_team_retrieve(&none, index), 0);
  EXPECT_FALSE(state().did_register());
}

TEST_F(guild_requests, the_registration_notice_closes_its_bracket_around_the_mail_hint) {
  ASSERT_TRUE(connect().show_register_succ_notice(1));
  step(3);
  ns_popup::popup* shown = ns_popup::popup_mgr::instance().get_item(popup_test::index::NOTICE);
  ASSERT_NE(shown, nullptr);
  const std::string text = shown->owner()->find_child("txt")->get_component<engine::text>()->get_text();
  const std::string hint = lang_mgr::instance().get_text("MESSAGE_BOX_REWARD_HELP");
  // Takes the last characters, as many as the hint has plus two for the brackets. A missing
  // closing bracket, or text after it, shifts the cut and fails the comparison.
  EXPECT_EQ(text.substr(text.size() - hint.size() - 2), "(" + hint + ")") << text;
  EXPECT_FALSE(connect().show_register_succ_notice(-1)) << "no team, no notice";
}

TEST_F(guild_requests, a_cut_region_list_leaves_the_owner_table) {
  owners().get_item(1, true)->set_guild_type(2);
  // One whole row for region 0 is followed by a second that breaks off without "end". Even the
  // whole row is not used: region 1 keeps team 2 and region 0 gets no entry.
  deliver<&C::onStageGetAns>("0|1|0|uid|1|7|Me|100|4|rival");
  EXPECT_EQ(owners().get_guild_type(1), 2);
  EXPECT_EQ(owners().get_item(0, false), nullptr);
  // Region 1 is missing from this complete list and so loses its entry. The "x" stands where the
  // cooldown belongs, which does not make the row invalid.
  deliver<&C::onStageGetAns>("0|1|0|uid|1|7|Me|x|end");
  EXPECT_EQ(owners().get_item(1, false), nullptr) << "a whole list replaces the table";
  EXPECT_EQ(owners().get_item(0, false)->reward_cooltime_sec(), -1) << "an unreadable number reads -1";
}

}  // namespace
}  // namespace guild_test
