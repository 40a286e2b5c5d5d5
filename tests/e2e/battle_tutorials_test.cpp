// The battle's and the results' guide tutorials in the composed client,
// against the devserver on loopback, as the returning player with a few of
// them not finished yet: the overlay over the stage battle, the controls it
// points at pressed by real taps through the mask's hole, the finish
// reported to the server. And battles where no tutorial shows trace as
// before, whether the tutorials are finished or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/trace/battle_trace.h"
#include "guided_client_fixture.h"
#include "dungeon_play.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/multicast_event.h"
#include "frame/scene_enum.h"
#include "network/http_connect.h"
#include "stage_play.h"
#include "support/loopback_transport.h"
#include "tutorial_player.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_info_mgr.h"
#include "frame/shared_enums.h"

namespace {

using ns_tutorial::tutorial_enum;
using state = tutorial_enum::state;
using find = e2e_support::tutorial_player::find;

constexpr int MAX_FRAMES = 60 * 60 * 8;
constexpr int32_t TIRN = 31;  // first in the returning player's party
class battle_tutorials : public e2e_support::guided_client_test {
 protected:
  bool play_stage(int32_t in_stage, uint64_t in_seed) {
    stage_ = std::make_unique<client::stage_play>(app_, in_stage, in_seed);
    return run_until([this] { return stage_->is_done(); }, MAX_FRAMES, 1);
  }
  bool play_tutorial(tutorial_enum::index in_index) {
    return player_.play(in_index, 60 * 60);
  }

  // Seed 5, level 2, played as `client --headless --play-dungeon 6 --lv 2` does.
  // Heroes 31 and 3 alone: the boss dungeon's party warning fills the empty
  // party, its items and soldiers from what the player owns.
  static constexpr const char* TWO_HEROES = "|end|31|120|1|0|0|0|0|0|0|3|40|2|0|0|0|0|0|1|end|";
  // The trace holds the requests the battle sends: the server keeps the free
  // key the first play spends, so a second play starts from its seed again
  // (`server_->reset()`) to pay as the first did.
  std::string boss_dungeon_hash() {
    client::dungeon_play dungeon(app_, ns_scene::scene_enum::DUNGEON_BOSS, 2, 5);
    dungeon.run_unpaced(MAX_FRAMES);
    EXPECT_EQ(dungeon.current_step(), client::dungeon_play::step::RESULT_FAIL);
    EXPECT_FALSE(ns_tutorial::tutorial_mgr::instance().is_playing({tutorial_enum::NONE}));
    return ns_battle_trace::battle_trace::hex(dungeon.trace().hash());
  }
  static std::string value(const test_support::sent_form& in_form, const std::string& in_key) {
    for (const auto& [key, v] : in_form)
      if (key == in_key) return v;
    return "<none>";
  }

  std::unique_ptr<client::stage_play> stage_;
};

TEST_F(battle_tutorials, hero_skill_after_the_first_attack_points_at_tirns_skill_button_and_ends_on_its_press) {
  ASSERT_TRUE(script_unfinished({tutorial_enum::HERO_SKILL}));
  stage_ = std::make_unique<client::stage_play>(app_, 1, 7);
  ASSERT_TRUE(run_until([] { return e2e_support::tutorial_player::playing(tutorial_enum::HERO_SKILL); }, MAX_FRAMES, 1));
  EXPECT_EQ(stage_->current_step(), client::stage_play::step::BATTLE);
  EXPECT_TRUE(game_info_mgr::instance().is_pause_but_time_passed()) << "the battle stands still";
  ASSERT_TRUE(play_tutorial(tutorial_enum::HERO_SKILL));
  EXPECT_EQ(player_.finds(), (std::vector<find>{{state::FIND_HERO_SKILL_BTN, TIRN}}));
  EXPECT_FALSE(game_info_mgr::instance().is_skill_control_auto());
  EXPECT_FALSE(game_info_mgr::instance().is_pause_but_time_passed());
  ASSERT_TRUE(reported("6"));
  // The battle goes on to its end; the speed tutorial waits for the next battle.
  ASSERT_TRUE(run_until([this] { return stage_->is_done(); }, MAX_FRAMES, 1));
  const std::vector<std::string> all = recorded();
  EXPECT_EQ(std::count(all.begin(), all.end(), "33"), 0);
}

TEST_F(battle_tutorials, game_speed_new_at_the_battle_start_ends_on_the_x3_pick_with_speed_3) {
  ASSERT_TRUE(script_unfinished({tutorial_enum::GAME_SPEED_NEW}));
  stage_ = std::make_unique<client::stage_play>(app_, 1, 7);
  ASSERT_TRUE(run_until([] { return e2e_support::tutorial_player::playing(tutorial_enum::GAME_SPEED_NEW); }, MAX_FRAMES, 1));
  ASSERT_TRUE(play_tutorial(tutorial_enum::GAME_SPEED_NEW));
  EXPECT_EQ(player_.finds(), (std::vector<find>{{state::FIND_SPEED_CHANGE_BTN, -1}, {state::FIND_SPEED_X3_BTN, -1}}));
  EXPECT_FLOAT_EQ(game_info_mgr::instance().game_speed_battle(), 3.0f);
  ASSERT_TRUE(reported("33"));
  const auto speeds = test_support::sent_forms(*server_, "speed_set_req");
  ASSERT_FALSE(speeds.empty());
  EXPECT_EQ(value(speeds.back(), "value"), "300");
  game_info_mgr::instance().game_speed_battle_set(1.0f);
}

TEST_F(battle_tutorials, a_lost_stage_starts_next_lv_over_the_fail_result_and_the_map_follows_with_stage_0) {
  ASSERT_TRUE(script_unfinished({tutorial_enum::NEXT_LV, tutorial_enum::NEXT_LV_2}, true));
  ASSERT_TRUE(play_stage(1, 7));
  ASSERT_EQ(stage_->current_step(), client::stage_play::step::RESULT_FAIL);
  ASSERT_TRUE(run_until([] { return e2e_support::tutorial_player::playing(tutorial_enum::NEXT_LV); }, 600));
  ASSERT_TRUE(play_tutorial(tutorial_enum::NEXT_LV));
  EXPECT_EQ(player_.finds(), (std::vector<find>{{state::FIND_RESULT_MAP_BTN, -1}}));
  ASSERT_TRUE(reported("13"));
  ASSERT_TRUE(reached_scene("map"));
  ASSERT_TRUE(run_until([] { return e2e_support::tutorial_player::playing(tutorial_enum::NEXT_LV_2); }, 600));
  ASSERT_TRUE(play_tutorial(tutorial_enum::NEXT_LV_2));
  EXPECT_EQ(player_.finds(), (std::vector<find>{{state::FIND_RESULT_MAP_BTN, -1},
                                                {state::FIND_MAP_FILTER_BTN, -1},
                                                {state::FIND_MAP_FILTER_SUB_BTN, map::map_enum::MONSTER_LV},
                                                {state::FIND_STAGE, 0}}));
  ASSERT_TRUE(reported("14"));
}

// The stage select's easy-level note: stage 52, never played (level 1),
// open once stage 0 is cleared; it plays on the first opening only.
TEST_F(battle_tutorials, the_stage_select_of_stage_52_at_level_1_plays_the_easy_level_note_once) {
  ASSERT_TRUE(script_unfinished({tutorial_enum::LEVEL_EASY}));
  std::vector<std::string> lines;
  const subscription on_talk = ns_tutorial::tutorial_mgr::instance().event_talk_show.connect(
      [&lines](const std::string& in_text, tutorial_enum::msg_dir, const std::string&, const engine::sprite_ptr&, bool) {
        lines.push_back(in_text);
      });
  ASSERT_TRUE(to_the_map());
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    ASSERT_TRUE(tap_node(52));
    ASSERT_TRUE(run_until([&] { return popups.is_show(ns_popup::popup_enum::index::STAGE_SELECT); }, 300));
    settle(10);
    if (opening == 0) {
      ASSERT_TRUE(play_tutorial(tutorial_enum::LEVEL_EASY));
    }
    EXPECT_FALSE(ns_tutorial::tutorial_mgr::instance().is_playing({tutorial_enum::NONE}));
    popups.hide(ns_popup::popup_enum::index::STAGE_SELECT, false);
    settle(10);
  }
  EXPECT_EQ(lines, std::vector<std::string>{lang_mgr::instance().get_text("TUTO_LV_EASH_TALK_1")});
  EXPECT_TRUE(reported("49"));
}

// The battle asks for its tutorials (26 when a tower is first hurt, the
// result's): asking for finished ones must not move the battle.
TEST_F(battle_tutorials, the_stage_battle_traces_as_before_with_its_tutorials_finished) {
  client::stage_play stage(app_, 1, 5);
  stage.run_unpaced(MAX_FRAMES);
  ASSERT_TRUE(stage.is_done());
  EXPECT_EQ(ns_battle_trace::battle_trace::hex(stage.trace().hash()), "7aa8740c27ec29d8");
}

// Nothing of a battle outlives it: a second play in one process traces as
// the first. A won stage raises its level, so the stage is a lost one (hero
// 3 alone), which changes nothing the next play reads.
TEST_F(battle_tutorials, a_second_lost_stage_battle_in_one_process_traces_as_the_first) {
  ASSERT_TRUE(script_unfinished({}, true));
  std::vector<uint64_t> hashes;
  for (int play = 0; play < 2; ++play) {
    SCOPED_TRACE(play);
    client::stage_play stage(app_, 1, 5);
    stage.run_unpaced(MAX_FRAMES);
    ASSERT_EQ(stage.current_step(), client::stage_play::step::RESULT_FAIL);
    hashes.push_back(stage.trace().hash());
  }
  EXPECT_EQ(hashes[1], hashes[0]);
}

TEST_F(battle_tutorials, a_second_boss_dungeon_in_one_process_traces_as_the_first) {
  ASSERT_TRUE(script_basic_info(SEVEN_HEROES, TWO_HEROES));
  EXPECT_EQ(boss_dungeon_hash(), "9a6c3332ee51f8e3");
  server_->reset();
  EXPECT_EQ(boss_dungeon_hash(), "9a6c3332ee51f8e3");
}

// With the returning player's own seven heroes the first play's auto fill
// fills the empty party and stays; the second play fights with the same
// party, so it traces the same battle.
TEST_F(battle_tutorials, a_second_boss_dungeon_with_the_seven_heroes_traces_as_the_first) {
  const std::string first = boss_dungeon_hash();
  server_->reset();
  EXPECT_EQ(boss_dungeon_hash(), first);
}

// The boss dungeon shows none of the battle tutorials, finished or not.
TEST_F(battle_tutorials, the_boss_dungeon_traces_as_before_with_the_battle_tutorials_finished) {
  ASSERT_TRUE(script_basic_info(SEVEN_HEROES, TWO_HEROES));
  EXPECT_EQ(boss_dungeon_hash(), "9a6c3332ee51f8e3");
}

TEST_F(battle_tutorials, the_boss_dungeon_traces_as_before_with_the_battle_tutorials_not_finished) {
  ASSERT_TRUE(script_unfinished({tutorial_enum::HERO_SKILL, tutorial_enum::SKILL_AUTO, tutorial_enum::GAME_SPEED_NEW,
                                 tutorial_enum::DEFENSE_MODE, tutorial_enum::OFFENSE_MODE,
                                 tutorial_enum::TACTICS_ALL_MOVE, tutorial_enum::TACTICS_ALL_ATTACK},
                                {{SEVEN_HEROES, TWO_HEROES}}));
  EXPECT_EQ(boss_dungeon_hash(), "9a6c3332ee51f8e3");
}

}  // namespace
