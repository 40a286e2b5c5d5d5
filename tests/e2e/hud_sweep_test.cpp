// The screen sweep over every other scene's HUD, in the reference window
// and in the small one: the guild map, and each
// battle scene's HUD once its fight is on (the stage battle, the dungeons,
// the four dark eyes, the arena, the tower, the guild battles against a
// region's holder and against its monsters, and the intro),
// entered as a person enters them; and a guide's overlay at each kind of
// step, over the stage battle and over the intro battle, which offers no skip.
// Each HUD gets the sweep's checks on its objects and on what a frame draws
// of them; the battle's switches (automatic skills, camera, joker) are
// tapped off and on again, each tap shown, where they set something (a
// fight between players is automatic). The faults found are compared
// with the table of those known today (screen_sweep_known.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dark_eye_play.h"
#include "dungeon_play.h"
#include "dungeon_player_fixture.h"
#include "battle/stage_battle/brain.h"
#include "battle/stage_battle/stage_battle_enums.h"
#include "frame/loading.h"
#include "frame/loading_obj_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "parties/party_info_mgr.h"
#include "stage_play.h"
#include "stories/scenes/cinema_intro/cinema_intro_states.h"
#include "stories/scenes/cinema_intro/scene_story_cinema_intro.h"
#include "sweep_fixture.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_enum.h"
#include "world_map/stage_info.h"
#include "world_map/stage_info_mgr.h"

namespace {

using e2e_support::sweep::sweep_fixture;
using scenes = ns_scene::scene_enum;

constexpr uint64_t SEED = 5;
constexpr int MAX_FRAMES = 60 * 60 * 4;
// The switches of a battle's HUD.
const std::vector<std::string> BATTLE_SWITCHES = {"skill_control", "scroll_control", "joker_control"};

class hud_sweep_test : public sweep_fixture, public ::testing::WithParamInterface<engine::vec2> {
 protected:
  void SetUp() override {
    sweep_fixture::SetUp();
    use_window(GetParam());
  }
  // The scripted play on until its fight is on, then the scene's HUD looked at.
  // in_hud: the HUD's name in the known-fault table, the scene's name when empty.
  void look_at_battle(std::unique_ptr<client::scripted_play> in_play, const std::string& in_hud = "") {
    play_ = std::move(in_play);
    play_->feed().set_state_printer([this](int in_state) { note_state(in_state); });
    look_at_fight(false, in_hud);
  }
  // Looks at the HUD of the battle scene the client stands in once its fight
  // is on, its switches tapped unless the fight is one between players,
  // which is automatic whatever they say.
  void look_at_fight(bool in_between_players = false, const std::string& in_hud = "") {
    ASSERT_TRUE(run_until([this] { return fighting_; }, MAX_FRAMES, 1)) << "no fight, in " << app_.scene_name();
    // A person looks at the HUD once the loading screen over it has faded out.
    ASSERT_TRUE(run_until([] { return !loading_shows(); }, MAX_FRAMES, 1)) << "the loading screen stays";
    look_at_hud(in_hud.empty() ? app_.scene_name() : in_hud,
                in_between_players ? std::vector<std::string>{} : BATTLE_SWITCHES);
    compare_with_known();
  }
  // A mode's scene entered from its select popup, its states noted.
  void start_mode(index in_select, const char* in_scene) {
    ns_scene_game::brain::set_enter_listener([this](int in_state) { note_state(in_state); });
    ASSERT_TRUE(start_into(in_select, in_scene));
  }
  static bool loading_shows() {
    const loading_obj_mgr* mgr = loading_obj_mgr::instance();
    const loading* screen = mgr ? mgr->loading_screen() : nullptr;
    return screen != nullptr && screen->is_active() && screen->alpha() > 0.0f;
  }
  // Every battle scene numbers its fight's state the same.
  void note_state(int in_state) { fighting_ = fighting_ || in_state == ns_scene_game::enums::BATTLE; }
  // Level 1 of a dungeon the stronger player's cleared stages open.
  void look_at_dungeon(int32_t in_dungeon) {
    e2e_support::remake_dungeons_at_the_lobby(app_);
    ASSERT_TRUE(e2e_support::script_strong_dungeon_player(*server_));
    look_at_battle(std::make_unique<client::dungeon_play>(app_, in_dungeon, 1, SEED));
  }

  // The guild map for a player in guild team 1, where only region 4 is held, by another team.
  void to_the_contested_guild_map() {
    devserver::scripted_answer regions;
    regions.body = "0|1|4|rival_uid_0001|2|77|Rival|43200|end";
    server_->script("guild_stage_get2_req", regions, "", 20);
    ASSERT_TRUE(to_the_guild_map());
  }
  // The region's node tapped (the region cleared in story mode, hero 3 in
  // the guild battle party), its popup's start and then the party warning's
  // own start tapped, until the battle scene is loaded. in_region_answer:
  // the devserver's answer naming the region's holder.
  void start_region(int32_t in_region, const char* in_region_answer, const char* in_scene) {
    devserver::scripted_answer region;
    region.body = in_region_answer;
    server_->script("guild_stage_each_get2_req", region);
    map::stage_info_mgr::instance().get_item(in_region, true)->set_lv(5);
    ns_party::party_info_mgr_my& parties = ns_party::party_info_mgr_my::instance();
    parties.party_set(scenes::GUILD_BATTLE, parties.get_current_set_index(scenes::GUILD_BATTLE), 4, 3, false, false,
                      false, false);
    ASSERT_TRUE(tap_node(in_region));
    ASSERT_TRUE(run_until([] { return is_show(index::GUILD_SELECT); }, 120, 1));
    run_until([] { return false; }, 60, 5);
    ns_scene_game::brain::set_enter_listener([this](int in_state) { note_state(in_state); });
    ASSERT_TRUE(tap(index::GUILD_SELECT, "btn_start"));
    run_until([] { return false; }, 10, 5);
    ASSERT_TRUE(tap_until("btn_start", [] { return !is_show(index::PARTY_WARNING); }, 120, index::PARTY_WARNING));
    ASSERT_TRUE(run_until([&] { return app_.scene_name() == in_scene; }, 600, 5));
  }

  std::unique_ptr<client::scripted_play> play_;
  bool fighting_ = false;
};

// The guild map, then the battle for a region another team holds.
TEST_P(hud_sweep_test, the_guild_map_and_its_battle) {
  constexpr int32_t HELD = 4;  // held by a player of team 2
  ASSERT_NO_FATAL_FAILURE(to_the_contested_guild_map());
  look_at_hud("guild_map");
  ASSERT_NO_FATAL_FAILURE(start_region(HELD, "0|1|0|4|rival_uid_0001|2|77|Rival|43200|end", "guild_battle"));
  look_at_fight(true);
}

// The battle for a region nobody holds, fought against its monsters.
TEST_P(hud_sweep_test, the_guild_monster_battle) {
  constexpr int32_t UNOWNED = 1;
  ASSERT_NO_FATAL_FAILURE(to_the_contested_guild_map());
  ASSERT_NO_FATAL_FAILURE(start_region(UNOWNED, "0|1|0|1|-1|-1|-1|-|-1|end", "guild_battle_monster"));
  look_at_fight();
}

TEST_P(hud_sweep_test, the_stage_battle) {
  look_at_battle(std::make_unique<client::stage_play>(app_, 1, SEED, true));
}

// The hero skill guide over the stage battle: its overlay at its opening,
// its line, its search for the skill button and its hole over the button.
TEST_P(hud_sweep_test, the_guide_over_the_stage_battle) {
  using ns_tutorial::tutorial_enum;
  ASSERT_TRUE(script_unfinished({tutorial_enum::HERO_SKILL}));
  client::stage_play stage(app_, 1, SEED);
  ASSERT_TRUE(run_until([] { return e2e_support::tutorial_player::playing(tutorial_enum::HERO_SKILL); }, MAX_FRAMES, 1));
  EXPECT_TRUE(play_looking_at_each_step_kind(tutorial_enum::HERO_SKILL, 60 * 60));
  compare_with_known();
}

TEST_P(hud_sweep_test, the_slime_dungeon) { look_at_dungeon(scenes::DUNGEON_SLIME); }
TEST_P(hud_sweep_test, the_fire_mountain) { look_at_dungeon(scenes::DUNGEON_FIRE_MOUNTAIN); }
TEST_P(hud_sweep_test, the_martin_dungeon) { look_at_dungeon(scenes::DUNGEON_MARTIN); }

TEST_P(hud_sweep_test, the_boss_dungeon) {
  e2e_support::remake_dungeons_at_the_lobby(app_);
  ASSERT_TRUE(script_basic_info("|6|2|2|3|", "|6|3|2|3|"));
  look_at_battle(std::make_unique<client::dungeon_play>(app_, scenes::DUNGEON_BOSS, 1, SEED));
}

// Each dark eye the select offers, from its node's select popup; the four
// share one scene, so each HUD is named after its reward.
TEST_P(hud_sweep_test, the_dark_eye) {
  look_at_battle(std::make_unique<client::dark_eye_play>(app_, scenes::DARK_EYE_STAR_STONE, SEED));
}
TEST_P(hud_sweep_test, the_ruby_dark_eye) {
  look_at_battle(std::make_unique<client::dark_eye_play>(app_, scenes::DARK_EYE_RUBY, SEED), "dark_eye_ruby");
}
TEST_P(hud_sweep_test, the_soul_stone_dark_eye) {
  look_at_battle(std::make_unique<client::dark_eye_play>(app_, scenes::DARK_EYE_SOUL_STONE_BLUE, SEED),
                 "dark_eye_soul_stone");
}
TEST_P(hud_sweep_test, the_equipment_dark_eye) {
  look_at_battle(std::make_unique<client::dark_eye_play>(app_, scenes::DARK_EYE_EQUIPMENT_FREE_LOW, SEED),
                 "dark_eye_equipment");
}

TEST_P(hud_sweep_test, the_arena) {
  ASSERT_TRUE(script_stage_4_cleared());
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap("btn_pvp"));
  ASSERT_TRUE(run_until([] { return is_show(index::PVP_BASIC_SELECT); }, 600, 1));
  settle(120);  // the opening's requests and the indicator's half second
  start_mode(index::PVP_BASIC_SELECT, "pvp_basic");
  look_at_fight(true);
}

TEST_P(hud_sweep_test, the_tower) {
  devserver::scripted_answer floors;
  floors.body = "0|1|7|20|2|0";
  server_->script("infinity_tower_get_req", floors, "", 1);
  ASSERT_TRUE(script_stage_4_cleared());
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_until("btn_infinity_tower", [] { return is_show(index::INFINITY_TOWER_SELECT); }, 300));
  settle(90);
  start_mode(index::INFINITY_TOWER_SELECT, "infinity_tower");
  look_at_fight();
}

// The intro's battle, replayed from the world map (as the album replays it),
// with its first guide over the HUD.
TEST_P(hud_sweep_test, the_intro_battle) {
  using intro = ns_scene_story_cinema_intro::enums;
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_EQ(scenes->change_scene(ns_scene::scene_enum::MAP, true, true, true), 1);
  ASSERT_TRUE(reached_scene("map"));
  ASSERT_EQ(scenes->change_scene(ns_scene::scene_enum::STORY_CINEMA_INTRO, true, true, true), 1);
  ASSERT_TRUE(reached_scene("story_cinema_intro"));
  ASSERT_TRUE(run_until(
      [] {
        engine::game_object* root = engine::find("story_cinema_intro");
        auto* scene = root ? root->get_component<ns_scene_story_cinema_intro::scene_story_cinema_intro>() : nullptr;
        auto* brain = scene ? scene->brain_concrete() : nullptr;
        return brain != nullptr && brain->current_state_type() == intro::BATTLE;
      },
      MAX_FRAMES, 1));
  look_at_hud("story_cinema_intro");
  look_at_tutorial(e2e_support::tutorial_player::kind_now(), "intro " + step_kind_name(e2e_support::tutorial_player::kind_now()));
  compare_with_known();
}

INSTANTIATE_TEST_SUITE_P(windows, hud_sweep_test, e2e_support::sweep::WINDOWS, e2e_support::sweep::window_name);

}  // namespace
