/*
 * Drives a boss dungeon battle frame by frame through the fixture and checks its states, the
 * requests it sends and the rewards it gives. A test usually calls start_mode(), runs to a state
 * within a time limit, then makes a control call or dispatches a server answer and reads
 * mode_state() and sent_names(). run_mode_until() returns the time it spent, so waits can be
 * compared with numbers, and a result equal to the limit means the state was not reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "arena/dungeon/dungeon_cooltime_mgr.h"
#include "arena/dungeon/dungeon_info_mgr.h"
#include "battle/sides/util_team_enemy.h"
#include "battle_modes/dungeon/dungeon_result.h"
#include "battle_modes/dungeon_boss/dungeon_boss_test_fixture.h"
#include "battle_modes/dungeon_boss/hud.h"
#include "battle_modes/dungeon_boss/util_reward.h"
#include "engine/time.h"
#include "engine/ui_camera.h"
#include "frame/game_event_mgr.h"
#include "frame/unit_dead_data.h"
#include "ui/pic_enums.h"

namespace ns_scene_dungeon_boss {
namespace {

using trip_state = ns_battle_mode::state_camera_trip<scene_dungeon_boss>;
using R = ns_reward::reward_enum;
constexpr int32_t INGREDIENT_MONSTER = 47;  // carries boss ingredient 1

ns_unit::unit_dead_data dead(ns_unit::unit_enum::unit_type in_type, int32_t in_index) {
  return ns_scene_dungeon::dead_enemy(in_type, in_index);
}

// The first entry with the key wins. A missing key gives a marker text, so a failed comparison
// tells an absent field from an empty one.
std::string field(const lib_network::form_data& in_form, const std::string& in_key) {
  for (const auto& each : in_form)
    if (each.key == in_key) return each.value;
  return "<missing>";
}

template <class T>
T* find_component(engine::game_object* in_root) {
  return ns_scene_dungeon::find_in_tree<T>(in_root);
}

TEST_F(dungeon_boss_test, the_battle_runs_through_the_pattern_and_its_waits_ignore_game_speed_3) {
  constexpr float SPEED = 3.0f;
  game_info_mgr::instance().game_speed_battle_set(SPEED);
  start_mode();
  EXPECT_EQ(mode_state(), states::MAKE_ENEMY_TEAM);
  run_mode_until(states::CAMERA_TRIP, 5.0f);
  ASSERT_EQ(mode_state(), states::CAMERA_TRIP);
  EXPECT_EQ(mode_scene_->brain_concrete()->prev_state_type(), states::MAKE_ETC);
  add_idle_units();
  skip_trip();
  step(FRAME);  // 0.01 s after the key
  EXPECT_EQ(mode_state(), states::READY);
  EXPECT_EQ(sent_names(), std::vector<std::string>{"dungeon_key_sub_req"}) << "the free key pays";
  engine::set_time_scale(SPEED);
  // The time scale is already 3 here, so a wait in scaled time would end after about 0.23 s
  // instead of 0.7 s.
  EXPECT_NEAR(run_mode_until(states::BATTLE, 2.0f), 0.7f, 2.0f * FRAME) << "unscaled";
  // The clock runs at the game speed; it is over at 1.0 s left, a fail.
  const float fight = run_mode_until(states::FAIL, 400.0f, 0.05f);
  EXPECT_EQ(mode_state(), states::FAIL);
  // 299 s of battle clock at speed 3 take about 99.67 s, and the tolerance covers two steps of
  // 0.05 s. The limit of 400 s lies above 299, so a clock that ignored the speed would still reach
  // FAIL and be caught by this comparison.
  EXPECT_NEAR(fight, 299.0f / SPEED, 0.1f);
  EXPECT_EQ(sent_names().back(), "dungeon_fail_req");
  // Both settings are global, so they are put back to keep later tests at normal speed.
  engine::set_time_scale(1.0f);
  game_info_mgr::instance().game_speed_battle_set(1.0f);
}

TEST_F(dungeon_boss_test, a_refused_entry_leaves_for_the_map_and_never_fights) {
  ns_dungeon::dungeon_info_mgr::instance().get_item(SCENE)->set_free_key(0);  // no key and no entries left
  ns_dungeon::dungeon_cooltime_mgr::instance().set_info(0, 5, 100);
  start_mode();
  run_mode_until(states::CAMERA_TRIP, 5.0f);
  add_idle_units();
  skip_trip();
  step(FRAME);
  ASSERT_EQ(mode_state(), states::READY);
  EXPECT_TRUE(sent_names().empty()) << "nothing paid";
  // The full 1.5 s pass without BATTLE, more than twice the 0.7 s that READY takes once the key is
  // paid.
  EXPECT_GE(run_mode_until(states::BATTLE, 1.5f), 1.5f) << "READY never hands over to BATTLE";
  EXPECT_EQ(mode_state(), states::READY);
}

TEST_F(dungeon_boss_test, a_restart_builds_the_enemy_first_behind_at_least_1_5_s_of_loading) {
  start_mode();
  run_mode_to_battle();
  mode_control().set_fail();
  ASSERT_EQ(mode_state(), states::FAIL);
  // The fail answer moves FAIL on to FAIL_RESULT, and the restart is then made from there, as a
  // player would make it from the result popup.
  game_event_mgr::instance().dispatch_stage_fail_packet_receive();
  ASSERT_EQ(mode_state(), states::FAIL_RESULT);
  const double restart = engine::realtime_since_startup();
  game_event_mgr::instance().dispatch_game_reset();
  EXPECT_EQ(mode_state(), states::BRIDGE);
  run_mode_until(states::MAKE_ENEMY_TEAM, 1.0f);
  EXPECT_EQ(mode_state(), states::MAKE_ENEMY_TEAM);
  run_mode_until(states::CAMERA_TRIP, 5.0f);
  // Measured from just before the reset to the arrival in CAMERA_TRIP, so building both teams
  // counts towards the 1.5 s; the millisecond absorbs rounding.
  EXPECT_GE(engine::realtime_since_startup() - restart, 1.5 - 1e-3);
  // An answer that comes now changes nothing.
  game_event_mgr::instance().dispatch_stage_clear_packet_receive();
  EXPECT_EQ(mode_state(), states::CAMERA_TRIP);
}

TEST_F(dungeon_boss_test, a_side_of_40_is_made_16_16_8_at_30_fps) {
  enemy_plan_.reserved = 40;
  start_mode();
  ASSERT_EQ(mode_state(), states::MAKE_ENEMY_TEAM);
  std::vector<int> per_frame;
  // The loop ends once the side is complete and the state moves on. The bound of five frames keeps
  // a side that never completes from hanging the test, and the comparison below then fails on the
  // extra entries.
  while (mode_state() == states::MAKE_ENEMY_TEAM && per_frame.size() < 5) {
    const int before = enemy_plan_.steps;
    step(1.0f / 30.0f);
    per_frame.push_back(enemy_plan_.steps - before);
  }
  // The call after the last unit makes nothing, and the next state follows in that frame.
  EXPECT_EQ(per_frame, (std::vector<int>{16, 16, 8}));
  EXPECT_EQ(mode_state(), states::MAKE_MY_TEAM);
}

// No kill count is set before set_clear(), so it answers false and turns the battle into a fail.
// The clear answer that follows finds the battle in FAIL and must not move it to CLEAR_RESULT.
TEST_F(dungeon_boss_test, a_beaten_enemy_without_a_kill_is_a_fail_and_a_clear_answer_only_counts_in_clear) {
  start_mode();
  run_mode_to_battle();
  EXPECT_FALSE(mode_control().set_clear());
  EXPECT_EQ(mode_state(), states::FAIL);
  game_event_mgr::instance().dispatch_stage_clear_packet_receive();
  EXPECT_EQ(mode_state(), states::FAIL);
}

TEST_F(dungeon_boss_test, clearing_the_open_level_opens_the_next_before_the_answer_and_above_it_sends_nothing) {
  start_mode();
  run_mode_to_battle();
  // One counted kill is what lets set_clear() succeed; without it the battle would end in FAIL.
  mode_control().set_enemy_kill_count(1);
  ASSERT_TRUE(mode_control().set_clear());
  // Read before the clear answer is dispatched, which shows that set_clear() itself raises the
  // open level from 3 to 4.
  EXPECT_EQ(ns_dungeon::dungeon_info_mgr::instance().get_lv(BOSS), 4);
  EXPECT_EQ(sent_names().back(), "dungeon_clear3_req");
  game_event_mgr::instance().dispatch_stage_clear_packet_receive();
  EXPECT_EQ(mode_state(), states::CLEAR_RESULT);

  // The level played (3) is above the open level now set to 2.
  game_event_mgr::instance().dispatch_game_reset();
  run_mode_to_battle();
  // The record is lowered once the battle is running, so the level in play keeps its value.
  // Lowered before the reset, it could become the level played, and the two would no longer
  // differ.
  set_dungeon_progress(2, 2);
  // Drops the requests of the start and of the first clear, so the list compared below holds what
  // this set_clear() sends.
  sent_.clear();
  mode_control().set_enemy_kill_count(1);
  mode_control().set_clear();
  EXPECT_EQ(mode_state(), states::CLEAR);
  EXPECT_TRUE(ns_network::session::instance().need_relogin());
  ASSERT_FALSE(sent_.empty());
  EXPECT_EQ(sent_names(), std::vector<std::string>{"debug_log_req"});
  EXPECT_EQ(field(sent_.front().second, "str"), "dungeon_clear.boss");
}

TEST_F(dungeon_boss_test, kills_of_one_ingredient_merge_and_other_kills_drop_nothing) {
  set_dungeon_progress(3, 3);
  start_mode();
  run_mode_to_battle();
  controller& control = mode_control();
  EXPECT_TRUE(control.take_dead_reward(dead(ns_unit::unit_enum::MONSTER, INGREDIENT_MONSTER)));
  EXPECT_TRUE(control.take_dead_reward(dead(ns_unit::unit_enum::MONSTER, INGREDIENT_MONSTER)));
  // The index is the one that has just dropped twice, so the unit type alone causes the refusal.
  EXPECT_FALSE(control.take_dead_reward(dead(ns_unit::unit_enum::HERO, INGREDIENT_MONSTER)));
  const auto& taken = mode_scene_->game_data()->take_reward_items();
  // The first kill makes an entry of 2 x 3 = 6 and the second raises it to 12 instead of adding
  // another entry.
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0]->type(), R::BOSS_INGREDIENT);
  EXPECT_EQ(taken[0]->value(), 12) << "2 x level 3, twice";
  // The HUD's list: one entry of 12.
  const reward_list* list = find_component<reward_list>(mode_scene_->owner());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->items()->size(), 1u);
  EXPECT_EQ((*list->items())[0]->reward_value(), 12);
}

TEST_F(dungeon_boss_test, the_trip_stops_at_the_rightmost_attacker_and_a_late_skip_changes_nothing) {
  start_mode();
  engine::camera* camera = engine::camera::main();
  // The orthographic size is half the view's height, and half the width is that size times the
  // aspect. Dividing by the aspect fixes the half width at 5 on a screen of any shape, so the
  // positions below do not depend on it.
  camera->set_orthographic_size(5.0f / camera->aspect());
  run_mode_until(states::CAMERA_TRIP, 5.0f);
  auto& trip = *dynamic_cast<trip_state*>(mode_scene_->get_state(states::CAMERA_TRIP));
  ns_scroll::scroll& scroll = *mode_scene_->scroll();
  trip.reset_scroll();
  trip.init_scroll(&scroll);
  // The boss dungeon attacks, so the enemy defends: the far right.
  EXPECT_FLOAT_EQ(trip.find_right_pos(), scroll.move_right());
  // As the attacking side the enemy no longer gives the fixed far right; the stop now follows its
  // standing units.
  ASSERT_TRUE(ns_scene_game::sides::team(team_enum::ENEMY_TEAM)->reset_init(team_enum::battle_type::OFFENSE));
  EXPECT_FLOAT_EQ(trip.find_right_pos(), 0.0f) << "no enemy stands";
  sides_->add(team_enum::ENEMY_TEAM, {.x = 3.0f});
  sides_->add(team_enum::ENEMY_TEAM, {.x = 12.0f});
  // The stop lies beyond the unit at 3, so the farther one at 12 decides it.
  EXPECT_FLOAT_EQ(trip.find_right_pos(), 8.4f);
  EXPECT_TRUE(trip.set_complete());
  EXPECT_FALSE(trip.set_complete()) << "already completing";
}

}  // namespace
}  // namespace ns_scene_dungeon_boss
