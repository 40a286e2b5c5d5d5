// The guild region popup in the composed client against the devserver on
// loopback: a registered player (team 1, grade 0) opens the guild map, taps
// a region node, and the popup asks for the region's owner and mining state;
// its start button sends the guild battle start, whose answer loads the
// owner's defence for a held region and enters the monster battle for a
// region nobody holds. Then the battles themselves: a held region won and
// reported (its result popup, the guild war's above it on the answer), given
// up by the back key (the world map reports the reserved loss), stopped by
// a start answer of -5, and a free region taken from its monsters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "battle_modes/guild_battle/brain.h"
#include "battle_modes/guild_battle/controller.h"
#include "battle_modes/guild_battle/scene_guild_battle.h"
#include "battle_modes/guild_battle_monster/brain.h"
#include "battle_modes/guild_battle_monster/controller.h"
#include "battle_modes/guild_battle_monster/scene_guild_battle_monster.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "goods/text_fill.h"
#include "ui/popup_templates.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/screens/guild_select.h"
#include "parties/party_info_mgr.h"
#include "stage_play.h"
#include "ui/popup_mgr.h"
#include "world_map/stage_info.h"
#include "world_map/stage_info_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
constexpr int32_t GUILD = ns_scene::scene_enum::GUILD_BATTLE;
constexpr int32_t HELD = 4;    // held by a player of team 2
constexpr int32_t UNOWNED = 1;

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
    const int hook = app_.add_tick_hook(engine::tick_phase::input,
                                        [] { client::stage_play::click_scene_button("btn_guild_mode"); });
    ASSERT_TRUE(run_until([this] { return app_.scene_name() == "map"; }, 600, 1));
    app_.remove_tick_hook(hook);
    run_until([] { return false; }, 300, 5);  // the map's start-up requests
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
  // The held region's popup, its start, the owner's defence and the battle.
  void enter_held_battle() {
    devserver::scripted_answer held;
    held.body = "0|1|0|4|rival_uid_0001|2|77|Rival|43200|end";
    server_->script("guild_stage_each_get2_req", held);
    open(HELD);
    start();
    ASSERT_TRUE(run_until([this] { return app_.scene_name() == "guild_battle"; }, 600, 5));
  }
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
  // Taps the region's node and waits for the popup and its region answers.
  void open(int32_t in_stage) {
    ASSERT_TRUE(client::stage_play::click_node(in_stage));
    ASSERT_TRUE(run_until([] { return shown(); }, 120, 1));
    run_until([] { return false; }, 60, 5);
  }
  // The start button; the party warning's "start anyway" when it asks.
  void start() {
    ASSERT_TRUE(client::stage_play::click_popup_button(index::GUILD_SELECT, "btn_start"));
    run_until([] { return false; }, 10, 5);
    if (ns_popup::popup_mgr::instance().is_show(index::PARTY_WARNING)) {
      ns_popup::popup_mgr::instance().hide(index::PARTY_WARNING, false);
      game_event_mgr::instance().dispatch_game_enter(true);
    }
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

TEST_F(guild_select_join, a_held_region_won_is_reported_2_s_later_and_its_result_shows) {
  using scene = ns_scene_guild_battle::scene_guild_battle;
  enter_held_battle();
  run_to_battle<scene>();
  const auto starts = sent("guild_battle_start2_req");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(field(starts[0], "uid"), KNOWN_UID);
  EXPECT_EQ(field(starts[0], "enemy_uid"), "rival_uid_0001");
  EXPECT_EQ(field(starts[0], "grade"), "0");
  EXPECT_EQ(field(starts[0], "stage"), "4");
  win_now<scene>();
  // The banner stands 2 s (120 frames) before the report.
  run_until([] { return false; }, 100, 1);
  EXPECT_EQ(battle_state<scene>(), scene::state_numbers::CLEAR);
  ASSERT_TRUE(run_until([this] { return !sent("guild_battle_end2_req").empty(); }, 300, 5));
  EXPECT_EQ(battle_state<scene>(), scene::state_numbers::CLEAR_RESULT);
  const auto report = sent("guild_battle_end2_req").back();
  EXPECT_EQ(field(report, "uid"), KNOWN_UID);
  EXPECT_EQ(field(report, "result"), "1");
  EXPECT_EQ(field(report, "grade"), "0");
  EXPECT_EQ(field(report, "stage"), "4");
  EXPECT_EQ(field(report, "enemy_uid"), "rival_uid_0001");
  EXPECT_EQ(field(report, "scene"), "8");
  EXPECT_NE(field(report, "db_idx"), "<none>");
  EXPECT_EQ(field(report, "exp_hero_list").rfind("3|", 0), 0u) << field(report, "exp_hero_list");
  EXPECT_NE(field(report, "exp_soldier_list"), "<none>");
  EXPECT_NE(field(report, "party_list"), "<none>");
  EXPECT_NE(field(report, "party_list"), "");
  EXPECT_NE(field(report, "party_joker_list"), "<none>");
  EXPECT_NE(field(report, "card_equip_list"), "<none>");
  EXPECT_TRUE(shows(index::GUILD_BATTLE_RESULT_CLEAR));
  // The answer stores the loss again; the guild war's result opens above, once it has its popup.
  ASSERT_TRUE(run_until([] { return game_info_mgr::instance().guild_battle_result_reserved() == ns_pvp::pvp_enum::LOSE; },
                        300, 5));
  run_until([] { return false; }, 10, 5);
  EXPECT_TRUE(shows(index::GUILD_BATTLE_RESULT_CLEAR));
  if (ns_popup::get_popup_builder(index::GUILD_BATTLE_RESULT)) EXPECT_TRUE(shows(index::GUILD_BATTLE_RESULT));
}

TEST_F(guild_select_join, giving_up_by_the_back_key_sends_no_report_and_the_map_reports_the_loss) {
  using scene = ns_scene_guild_battle::scene_guild_battle;
  enter_held_battle();
  run_to_battle<scene>();
  engine::input::feed_key(engine::key_code::escape, true);
  engine::input::feed_key(engine::key_code::escape, false);
  ASSERT_TRUE(run_until([] { return shows(index::EXIT_CONFIRM); }, 60, 1));
  run_until([] { return false; }, 30, 1);
  ASSERT_TRUE(client::stage_play::click_popup_button(index::EXIT_CONFIRM, "btn_yes"));
  ASSERT_TRUE(run_until([this] { return app_.scene_name() == "map"; }, 600, 5));
  ASSERT_TRUE(run_until([this] { return !sent("guild_battle_end2_req").empty(); }, 600, 5));
  run_until([] { return false; }, 30, 5);
  const auto reports = sent("guild_battle_end2_req");
  ASSERT_EQ(reports.size(), 1u) << "the map's only";
  EXPECT_EQ(field(reports[0], "result"), "0");
  EXPECT_EQ(field(reports[0], "grade"), "-1");
  EXPECT_EQ(field(reports[0], "stage"), "-1");
  EXPECT_EQ(field(reports[0], "enemy_uid"), "-1");
}

TEST_F(guild_select_join, a_start_answer_of_minus_5_in_battle_pauses_reports_and_names_the_region_limit) {
  using scene = ns_scene_guild_battle::scene_guild_battle;
  // Held long enough that the battle has begun when it comes.
  devserver::scripted_answer refused;
  refused.body = "0|-5";
  refused.delay_ms = 5000;
  server_->script("guild_battle_start2_req", refused);
  enter_held_battle();
  run_to_battle<scene>();
  ASSERT_TRUE(run_until([this] { return !sent("guild_battle_start_error_req").empty(); }, 2000, 5));
  EXPECT_EQ(battle_state<scene>(), scene::state_numbers::BATTLE);
  EXPECT_TRUE(game_info_mgr::instance().is_pause());
  const auto error = sent("guild_battle_start_error_req").back();
  EXPECT_EQ(field(error, "code"), "-5");
  EXPECT_EQ(field(error, "grade"), "0");
  EXPECT_EQ(field(error, "stage"), "4");
  ASSERT_TRUE(run_until([] { return shows(index::COMMON_POPUP); }, 60, 1));
  const engine::game_object* desc =
      ns_popup::popup_mgr::instance().get_item(index::COMMON_POPUP)->owner()->find_child("txt_desc");
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(desc->get_component<engine::text>()->get_text(),
            ns_goods::filled_text(lang_mgr::instance().get_text("ERROR_MAX_REGION"), "10"));
  run_until([] { return false; }, 30, 1);
  ASSERT_TRUE(client::stage_play::click_popup_button(index::COMMON_POPUP, "btn_yes"));
  EXPECT_TRUE(run_until([this] { return app_.scene_name() == "map"; }, 600, 5));
}

TEST_F(guild_select_join, an_unowned_region_is_taken_from_its_monsters_with_minus_one_in_both_requests) {
  using scene = ns_scene_guild_battle_monster::scene_guild_battle_monster;
  devserver::scripted_answer unowned;
  unowned.body = "0|1|0|1|-1|-1|-1|-|-1|end";
  server_->script("guild_stage_each_get2_req", unowned);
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
  ASSERT_TRUE(run_until([this] { return !sent("guild_battle_end2_req").empty(); }, 400, 5));
  const auto report = sent("guild_battle_end2_req").back();
  EXPECT_EQ(field(report, "result"), "1");
  EXPECT_EQ(field(report, "enemy_uid"), "-1");
  EXPECT_EQ(field(report, "scene"), "8");
  EXPECT_EQ(field(report, "stage"), "1");
  EXPECT_TRUE(shows(index::GUILD_BATTLE_RESULT_CLEAR));
}

}  // namespace
