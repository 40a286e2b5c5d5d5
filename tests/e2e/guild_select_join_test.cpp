// The guild region popup in the composed client against the devserver on
// loopback: a registered player (team 1, grade 0) opens the guild map, taps
// a region node, and the popup asks for the region's owner and mining state;
// its start button sends the guild battle start, whose answer loads the
// owner's defence for a held region and enters the monster battle for a
// region nobody holds. The help button of its score reward tab opens the
// reward standards from the standards the popup asked for. Then a free
// region taken from its monsters: "-1" in the start and the report, scene 8
// in the report, the clear banner and the result popup. And a held region
// fought against its owner's defence: won (the start and the report with the
// owner, the party, its joker and deck; the result popup with the joker's
// help, the guild war's result above it), given up by the back key (the
// world map reports the loss), and refused by a start answer of -5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "frame/game_event_mgr.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "goods/text_fill.h"
#include "frame/scene_enum.h"
#include "battle_modes/guild_battle/brain.h"
#include "battle_modes/guild_battle/controller.h"
#include "battle_modes/guild_battle/scene_guild_battle.h"
#include "battle_modes/guild_battle_monster/brain.h"
#include "battle_modes/guild_battle_monster/controller.h"
#include "battle_modes/guild_battle_monster/scene_guild_battle_monster.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "network/http_connect.h"
#include "network/session.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "guild/rules/standard_data_mgr.h"
#include "guild/screens/guild_select.h"
#include "parties/party_info_mgr.h"
#include "stage_play.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "world_map/stage_info.h"
#include "world_map/stage_info_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
constexpr int32_t GUILD = ns_scene::scene_enum::GUILD_BATTLE;
constexpr int32_t HELD = 4;    // held by a player of team 2
constexpr int32_t UNOWNED = 1;
using versus = ns_scene_guild_battle::scene_guild_battle;

class guild_select_join : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    composed_client_test::SetUp();
    ASSERT_TRUE(script_basic_info("|9|end|-1|-1|end|", "|9|end|1|0|end|"));
    // Only region 4 is held, by another team; the player holds none, so no region is next to one of theirs.
    devserver::scripted_answer regions;
    regions.body = "0|1|4|rival_uid_0001|2|77|Rival|43200|end";
    server_->script("guild_stage_get2_req", regions, "", 20);
    ASSERT_TRUE(reached_scene("lobby"));
    ASSERT_TRUE(tap_until("btn_guild_mode", [this] { return app_.scene_name() == "map"; }));
    run_until([] { return false; }, 300, 5);  // the map's start-up requests
    ASSERT_TRUE(tap_away_arrival_results());
    ASSERT_TRUE(game_info_mgr::instance().is_guild_mode());
    // Both stages cleared in story mode, hero 3 in the guild battle party.
    for (int32_t stage : {HELD, UNOWNED}) map::stage_info_mgr::instance().get_item(stage, true)->set_lv(5);
    ns_party::party_info_mgr_my& parties = ns_party::party_info_mgr_my::instance();
    parties.party_set(GUILD, parties.get_current_set_index(GUILD), 4, 3, false, false, false, false);
  }
  std::vector<devserver::recorded_request> sent(const std::string& in_name) const {
    return server_->requests_named(in_name);
  }
  static std::string field(const devserver::recorded_request& in_request, const std::string& in_key) {
    for (const auto& [k, v] : in_request.fields)
      if (k == in_key) return v;
    return "<none>";
  }
  static std::vector<std::string> keys(const devserver::recorded_request& in_request) {
    std::vector<std::string> out;
    for (const auto& [k, v] : in_request.fields) out.push_back(k);
    return out;
  }
  static bool shown() { return ns_popup::popup_mgr::instance().is_show(index::GUILD_SELECT); }
  static bool shows(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  // The battle scene's root component once its scene is loaded.
  template <class Scene>
  static Scene* battle() {
    engine::game_object* root = engine::find(Scene::ROOT_NAME);
    return root != nullptr ? root->get_component<Scene>() : nullptr;
  }
  template <class Scene>
  static int battle_state() {
    const Scene* scene = battle<Scene>();
    const auto* owner = scene != nullptr ? scene->brain_concrete() : nullptr;
    return owner != nullptr ? owner->current_state_type() : -1;
  }
  // Every answer of the map's start-up handled: the login's reserved report
  // is answered with grade -1, which a guild battle scene would take for a
  // failure of its own.
  void settle() {
    ASSERT_TRUE(run_until([this] { return !sent("guild_battle_end2_req").empty(); }, 600, 5));
    ASSERT_TRUE(run_until([] { return !ns_network::session::instance().transport()->is_exist("guild_battle_end2_req"); },
                          600, 5));
    run_until([] { return false; }, 10, 5);
    reports_before_ = sent("guild_battle_end2_req").size();
  }
  // The battle's (or the map's) report, once it has come.
  bool new_report(int in_frames) {
    return run_until([this] { return sent("guild_battle_end2_req").size() > reports_before_; }, in_frames, 5);
  }
  size_t reports_before_ = 0;
  template <class Scene>
  void run_to_battle() {
    ASSERT_TRUE(run_until([] { return battle_state<Scene>() == Scene::state_numbers::BATTLE; }, 1800, 1));
  }
  // A win at once: the battle's first frame counts a kill and clears.
  template <class Scene>
  void win_now() {
    auto* control = battle<Scene>()->controller_concrete();
    control->set_enemy_kill_count(1);
    ASSERT_TRUE(control->set_clear());
  }
  // Region 4 through its popup to the battle against its owner's defence.
  void enter_held_battle() {
    devserver::scripted_answer held;
    held.body = "0|1|0|4|rival_uid_0001|2|77|Rival|43200|end";
    server_->script("guild_stage_each_get2_req", held);
    open(HELD);
    start();
    ASSERT_TRUE(run_until([this] { return app_.scene_name() == "guild_battle"; }, 600, 5));
    run_to_battle<versus>();
  }
  static std::string text_of(engine::game_object* in_root, const char* in_name) {
    engine::game_object* obj = client::stage_play::find_descendant(in_root, in_name);
    const auto* label = obj != nullptr ? obj->get_component<engine::text>() : nullptr;
    return label != nullptr ? label->get_text() : std::string("<none>");
  }
  static engine::game_object* popup_root(index in_index) {
    ns_popup::popup* shown = ns_popup::popup_mgr::instance().get_item(in_index);
    return shown != nullptr ? shown->owner() : nullptr;
  }
  // Taps the region's node and waits for the popup and its region answers.
  void open(int32_t in_stage) {
    ASSERT_TRUE(tap_node(in_stage));
    ASSERT_TRUE(run_until([] { return shown(); }, 120, 1));
    run_until([] { return false; }, 60, 5);
  }
  // The start button; the party warning's "start anyway" when it asks.
  void start() {
    engine::game_object* button = client::stage_play::find_descendant(popup_root(index::GUILD_SELECT), "btn_start");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(tap(*button));
    run_until([] { return false; }, 10, 5);
    // Its own start once it has faded in and takes taps.
    ASSERT_TRUE(tap_until("btn_start", [] { return !ns_popup::popup_mgr::instance().is_show(index::PARTY_WARNING); },
                          120, index::PARTY_WARNING));
  }
};

TEST_F(guild_select_join, a_held_region_asks_its_owner_and_starts_against_the_owners_defence) {
  devserver::scripted_answer held;
  held.body = "0|1|0|4|rival_uid_0001|2|77|Rival|43200|end";
  server_->script("guild_stage_each_get2_req", held);
  open(HELD);
  const auto each = sent("guild_stage_each_get2_req");
  ASSERT_FALSE(each.empty());
  EXPECT_EQ(field(each.back(), "grade"), "0");
  EXPECT_EQ(field(each.back(), "stage"), "4");
  const auto mining = sent("guild_mining_get_req");
  ASSERT_FALSE(mining.empty());
  EXPECT_EQ(field(mining.back(), "uid"), KNOWN_UID);
  EXPECT_EQ(field(mining.back(), "stage"), "4");

  start();
  ASSERT_TRUE(run_until([this] { return !sent("enemy_get2_req").empty(); }, 300, 5));
  const auto starts = sent("guild_enable3_req");
  ASSERT_FALSE(starts.empty());
  EXPECT_EQ(field(starts.back(), "type"), "3");
  EXPECT_EQ(field(starts.back(), "stage"), "4");
  EXPECT_EQ(field(sent("enemy_get2_req").back(), "uid"), "rival_uid_0001") << "the owner's saved defence";
  EXPECT_TRUE(run_until([this] { return app_.scene_name() == "guild_battle"; }, 600, 5));
}

TEST_F(guild_select_join, an_unowned_region_enters_the_monster_battle_and_hides_the_popup) {
  // Nobody holds it: the one-region answer says so too.
  devserver::scripted_answer unowned;
  unowned.body = "0|1|0|1|-1|-1|-1|-|-1|end";
  server_->script("guild_stage_each_get2_req", unowned);
  open(UNOWNED);
  EXPECT_EQ(ns_guild::guild_stage_info_mgr::instance().get_guild_type(UNOWNED), -1);
  start();
  ASSERT_TRUE(run_until([this] { return app_.scene_name() == "guild_battle_monster"; }, 600, 5));
  const auto starts = sent("guild_enable3_req");
  ASSERT_FALSE(starts.empty());
  EXPECT_EQ(field(starts.back(), "type"), "3");
  EXPECT_EQ(field(starts.back(), "stage"), "1");
  EXPECT_FALSE(shown());
}

TEST_F(guild_select_join, the_score_reward_help_opens_the_reward_bands_without_asking_again) {
  devserver::scripted_answer unowned;
  unowned.body = "0|1|0|1|-1|-1|-1|-|-1|end";
  server_->script("guild_stage_each_get2_req", unowned);
  ns_guild::standard_data_mgr::instance().reset();  // an earlier test's standards stay in the store
  open(UNOWNED);
  ASSERT_EQ(sent("guild_standard_get_req").size(), 1u) << "the region popup asks for the standards";
  ASSERT_TRUE(tap(index::GUILD_SELECT, "item_reward_score"));
  run_until([] { return false; }, 10, 5);
  ns_popup::popup* region = ns_popup::popup_mgr::instance().get_item(index::GUILD_SELECT);
  ASSERT_NE(region, nullptr);
  engine::game_object* help = region->owner()->find_child("contents/stage/btm/reward_score/btn_help");
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(tap(*help));
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::GUILD_REWARD_STANDARD); }, 120, 1));
  run_until([] { return false; }, 20, 5);
  EXPECT_EQ(sent("guild_standard_get_req").size(), 1u) << "held standards are not asked again";
  ns_popup::popup* standard = ns_popup::popup_mgr::instance().get_item(index::GUILD_REWARD_STANDARD);
  ASSERT_NE(standard, nullptr);
  const auto text_at = [standard](const char* in_path) {
    engine::game_object* obj = standard->owner()->find_child(in_path);
    return obj ? obj->get_component<engine::text>()->get_text() : std::string("<none>");
  };
  const lang_mgr& lang = lang_mgr::instance();
  EXPECT_EQ(text_at("contents/txt_title"), lang.get_text("GUILD_REWARD_SCORE"));
  // The devserver's standards: score rewards from rank 1 and rank 2 on.
  std::vector<std::string> ranks, values;
  for (engine::game_object* row : client::stage_play::find_descendant(standard->owner(), "list")->children()) {
    if (engine::game_object* rank = row->find_child("txt_rank")) ranks.push_back(rank->get_component<engine::text>()->get_text());
    if (engine::game_object* value = row->find_child("txt_reward_value"))
      values.push_back(value->get_component<engine::text>()->get_text());
  }
  const std::string r1 = ns_goods::filled_text(lang.get_text("RANK"), "1");
  const std::string r2 = ns_goods::filled_text(lang.get_text("RANK"), "2");
  EXPECT_EQ(ranks, (std::vector<std::string>{r1, r2 + " ~ "}));
  EXPECT_EQ(values, (std::vector<std::string>{"50,000", "30,000"}));
}

TEST_F(guild_select_join, an_unowned_region_is_taken_from_its_monsters_with_minus_one_in_both_requests) {
  using scene = ns_scene_guild_battle_monster::scene_guild_battle_monster;
  devserver::scripted_answer unowned;
  unowned.body = "0|1|0|1|-1|-1|-1|-|-1|end";
  server_->script("guild_stage_each_get2_req", unowned);
  settle();
  open(UNOWNED);
  start();
  ASSERT_TRUE(run_until([this] { return app_.scene_name() == "guild_battle_monster"; }, 600, 5));
  run_to_battle<scene>();
  const auto starts = sent("guild_battle_start2_req");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(field(starts[0], "enemy_uid"), "-1");
  EXPECT_EQ(field(starts[0], "stage"), "1");
  win_now<scene>();
  const engine::game_object* banner = client::stage_play::find_descendant(engine::find(scene::ROOT_NAME), "txt_clear");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->active_self()) << "the clear banner, not the versus win";
  ASSERT_TRUE(new_report(400));
  const auto report = sent("guild_battle_end2_req").back();
  EXPECT_EQ(field(report, "result"), "1");
  EXPECT_EQ(field(report, "enemy_uid"), "-1");
  EXPECT_EQ(field(report, "scene"), "8");
  EXPECT_EQ(field(report, "stage"), "1");
  EXPECT_TRUE(shows(index::GUILD_BATTLE_RESULT_CLEAR));
}

TEST_F(guild_select_join, a_held_region_won_reports_the_owner_and_the_party_and_both_result_popups_show) {
  ns_party::party_info_mgr_my& parties = ns_party::party_info_mgr_my::instance();
  ASSERT_TRUE(parties.joker_set(GUILD, parties.get_current_set_index(GUILD), 0, 31, false, false, false));
  const int32_t card = ns_card::card_info_mgr_my::instance().add_item(static_cast<ns_card::card_enum::index>(0), false,
                                                                      true, false);
  ASSERT_TRUE(ns_card_equip::card_equip_info_mgr_my::instance().equip_set(GUILD, 0, 0, card, false, false));
  settle();
  enter_held_battle();
  const auto starts = sent("guild_battle_start2_req");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(keys(starts[0]), (std::vector<std::string>{"uid", "enemy_uid", "grade", "stage"}));
  EXPECT_EQ(field(starts[0], "uid"), KNOWN_UID);
  EXPECT_EQ(field(starts[0], "enemy_uid"), "rival_uid_0001");
  EXPECT_EQ(field(starts[0], "grade"), "0");
  EXPECT_EQ(field(starts[0], "stage"), "4");

  win_now<versus>();
  engine::game_object* root = engine::find(versus::ROOT_NAME);
  const engine::game_object* banner = client::stage_play::find_descendant(root, "obj_win");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->active_self());
  // The banner's 2 s come first: the scene reports nothing before them.
  run_until([] { return false; }, 100, 1);
  EXPECT_EQ(battle_state<versus>(), versus::state_numbers::CLEAR);
  EXPECT_EQ(sent("guild_battle_end2_req").size(), reports_before_);
  ASSERT_TRUE(new_report(400));
  const auto report = sent("guild_battle_end2_req").back();
  EXPECT_EQ(keys(report), (std::vector<std::string>{"uid", "result", "grade", "stage", "enemy_uid", "scene", "db_idx",
                                                    "exp_hero_list", "party_list", "party_joker_list",
                                                    "card_equip_list"}))
      << "no soldier in the party, so no soldier experience";
  EXPECT_EQ(field(report, "result"), "1");
  EXPECT_EQ(field(report, "grade"), "0");
  EXPECT_EQ(field(report, "stage"), "4");
  EXPECT_EQ(field(report, "enemy_uid"), "rival_uid_0001");
  EXPECT_EQ(field(report, "scene"), "8");
  EXPECT_EQ(field(report, "party_joker_list"), "0|31");
  EXPECT_EQ(field(report, "party_list"), "4|3");
  EXPECT_EQ(field(report, "card_equip_list"), "0|" + std::to_string(card));
  ASSERT_TRUE(shows(index::GUILD_BATTLE_RESULT_CLEAR));
  engine::game_object* result = popup_root(index::GUILD_BATTLE_RESULT_CLEAR);
  EXPECT_EQ(text_of(result, "txt_help"), ns_goods::filled_text(lang_mgr::instance().get_text("JOKER_EXP_HELP"), "70"));
  EXPECT_TRUE(client::stage_play::find_descendant(result, "txt_help")->active_self());
  // The answer opens the guild war's result above it.
  ASSERT_TRUE(run_until([] { return shows(index::GUILD_BATTLE_RESULT); }, 400, 5));
  EXPECT_TRUE(shows(index::GUILD_BATTLE_RESULT_CLEAR));
  EXPECT_EQ(app_.scene_name(), "guild_battle");
}

TEST_F(guild_select_join, a_held_region_given_up_by_the_back_key_leaves_the_loss_to_the_world_map) {
  settle();
  enter_held_battle();
  ASSERT_TRUE(run_until([] { return !ns_network::session::instance().transport()->is_exist("guild_battle_start2_req"); },
                        600, 5));
  engine::input::feed_key(engine::key_code::escape, true);
  engine::input::feed_key(engine::key_code::escape, false);
  ASSERT_TRUE(run_until([] { return shows(index::EXIT_CONFIRM); }, 60, 1));
  ASSERT_TRUE(tap(index::EXIT_CONFIRM, "btn_yes"));
  ASSERT_TRUE(run_until([this] { return app_.scene_name() == "map"; }, 600, 5));
  ASSERT_TRUE(new_report(600));
  const auto reports = sent("guild_battle_end2_req");
  ASSERT_EQ(reports.size(), reports_before_ + 1) << "the map's report alone";
  EXPECT_EQ(field(reports.back(), "result"), "0");
  EXPECT_EQ(field(reports.back(), "grade"), "-1");
  EXPECT_EQ(field(reports.back(), "stage"), "-1");
  EXPECT_EQ(field(reports.back(), "enemy_uid"), "-1");
  // Its answer names grade -1, which only a guild battle scene would stop on.
  ASSERT_TRUE(run_until([] { return !ns_network::session::instance().transport()->is_exist("guild_battle_end2_req"); },
                        600, 5));
  run_until([] { return false; }, 10, 5);
  EXPECT_FALSE(shows(index::COMMON_POPUP));
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  EXPECT_TRUE(sent("guild_battle_start_error_req").empty());
}

TEST_F(guild_select_join, a_start_answer_of_minus_5_in_battle_pauses_reports_it_and_shows_the_max_region_text) {
  settle();
  // Held until the battle runs.
  devserver::scripted_answer full;
  full.body = "0|-5";
  full.delay_ms = 5000;
  server_->script("guild_battle_start2_req", full);
  enter_held_battle();
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  ASSERT_TRUE(run_until([] { return game_info_mgr::instance().is_pause(); }, 2000, 5));
  EXPECT_EQ(battle_state<versus>(), versus::state_numbers::BATTLE);
  ASSERT_TRUE(run_until([this] { return !sent("guild_battle_start_error_req").empty(); }, 300, 5));
  const auto error = sent("guild_battle_start_error_req").back();
  EXPECT_EQ(field(error, "code"), "-5");
  EXPECT_EQ(field(error, "grade"), "0");
  EXPECT_EQ(field(error, "stage"), "4");
  ASSERT_TRUE(run_until([] { return shows(index::COMMON_POPUP); }, 60, 1));
  engine::game_object* common = popup_root(index::COMMON_POPUP);
  const lang_mgr& lang = lang_mgr::instance();
  EXPECT_EQ(text_of(common, "txt_title"), lang.get_text("GUILD_BATTLE"));
  EXPECT_EQ(text_of(common, "txt_desc"), ns_goods::filled_text(lang.get_text("ERROR_MAX_REGION"), "10"));
  ASSERT_TRUE(tap_until("btn_yes", [] { return !shows(index::COMMON_POPUP); }, 600, index::COMMON_POPUP));
  EXPECT_TRUE(run_until([this] { return app_.scene_name() == "map"; }, 600, 5));
}

}  // namespace
