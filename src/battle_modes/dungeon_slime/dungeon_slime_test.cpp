/*
 * Drives the slime dungeon's scene through whole battles with the shared dungeon fixture. The
 * first test follows the states from the make steps through RESET and READY to the failure at the
 * time limit. The second clears a battle without enemies, then checks the reward, its entry in the
 * HUD's list and a restart in the same scene. Both step the battle with run_mode_until and read
 * the requests from sent_names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/stage_battle/brain.h"
#include "battle_modes/dungeon/dungeon_mode_test_fixture.h"
#include "battle_modes/dungeon_boss/reward_list.h"
#include "battle_modes/dungeon_slime/brain.h"
#include "battle_modes/dungeon_slime/controller.h"
#include "battle_modes/dungeon_slime/scene_dungeon_slime.h"
#include "battle_modes/dungeon_slime/scene_dungeon_slime_build.h"
#include "frame/game_event_mgr.h"
#include "ui/pic_enums.h"
#include "world_map/map_mgr.h"

namespace ns_scene_dungeon_slime {
namespace {

using R = ns_reward::reward_enum;

class dungeon_slime_test
    : public ns_scene_dungeon::dungeon_mode_test<scene_dungeon_slime, build_scene_dungeon_slime> {
 protected:
  // The listener is set on the brain class, not on one scene, and here captures a test's local
  // vector by reference. It is cleared first so that no later state change writes to a vector that
  // is gone.
  void TearDown() override {
    ns_scene_game::brain::set_enter_listener(nullptr);
    dungeon_mode_test::TearDown();
  }
  // Dereferences the search result at once, so call it only after the scene and its reward list
  // are built.
  const ns_scene_dungeon_boss::reward_list& list() const {
    return *ns_scene_dungeon::find_in_tree<ns_scene_dungeon_boss::reward_list>(mode_scene_->owner());
  }
};

TEST_F(dungeon_slime_test, reset_starts_ready_at_once_with_the_banner_and_the_battle_fails_at_180_s) {
  std::vector<int> entered;
  ns_scene_game::brain::set_enter_listener([&entered](int in_type) { entered.push_back(in_type); });
  int banners = 0;
  const subscription counted = game_event_mgr::instance().event_text_show.connect([&banners](game_enum::text_type in_type) {
    if (in_type == game_enum::START) ++banners;
    return true;
  });
  start_mode();
  run_mode_until(states::READY, 5.0f);
  EXPECT_EQ(entered, (std::vector<int>{states::MAKE_ENEMY_TEAM, states::MAKE_MY_TEAM, states::MAKE_ETC, states::RESET,
                                       states::READY}));
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(sent_names(), std::vector<std::string>{"dungeon_key_sub_req"}) << "the entry is paid";
  // READY_TIME is 0.3 s; two frames of tolerance allow for time moving in whole frames.
  EXPECT_NEAR(run_mode_until(states::BATTLE, 2.0f), 0.3f, 2.0f * FRAME);
  add_idle_units();
  EXPECT_NEAR(run_mode_until(states::FAIL, 200.0f, 0.05f), 179.0f, 0.1f);
  EXPECT_EQ(sent_names().back(), "dungeon_fail_req");
}

TEST_F(dungeon_slime_test, a_side_beaten_without_a_kill_clears_with_the_levels_reward_once_per_battle) {
  // Level 7 selects the reward row behind the 14 of ingredient 0 expected below.
  set_dungeon_progress(7, 7);
  start_mode();
  run_mode_until(states::BATTLE, 5.0f);
  sides_->add(team_enum::MY_TEAM, {.x = 5.0f});
  // The ten-second check finds no enemy standing: a clear without a kill.
  run_mode_until(states::CLEAR, 11.0f);
  ASSERT_EQ(mode_state(), states::CLEAR);
  EXPECT_EQ(mode_control().enemy_kill_count(), 0);
  const auto& taken = mode_scene_->game_data()->take_reward_items();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0]->type(), R::UPGRADE_INGREDIENT);
  EXPECT_EQ(taken[0]->index(), 0);
  EXPECT_EQ(taken[0]->value(), 14);
  const auto names = sent_names();
  // The next search starts at the clear request, so a goods request sent earlier would not satisfy
  // it.
  const auto clear = std::find(names.begin(), names.end(), "dungeon_clear3_req");
  ASSERT_NE(clear, names.end());
  EXPECT_NE(std::find(clear, names.end(), "goods_add2_req"), names.end()) << "the reward after the clear request";
  EXPECT_FALSE(mode_control().take_clear_reward(0.0f, 0.0f)) << "once per battle";

  // The same reward again shows as an entry of its own.
  ASSERT_EQ(list().items()->size(), 1u);
  // The list does not merge, so a copy of the same reward adds a second entry.
  map::map_mgr::instance().dispatch_reward_take(std::make_shared<ns_reward::reward_full_data>(taken[0]->get_reward_data().get()));
  EXPECT_EQ(list().items()->size(), 2u);

  // A restart allows the clear reward again.
  game_event_mgr::instance().dispatch_stage_clear_packet_receive();
  game_event_mgr::instance().dispatch_game_reset();
  run_mode_until(states::BATTLE, 5.0f);
  ASSERT_TRUE(mode_control().set_clear());
  EXPECT_TRUE(mode_control().take_clear_reward(0.0f, 0.0f));
}

}  // namespace
}  // namespace ns_scene_dungeon_slime
