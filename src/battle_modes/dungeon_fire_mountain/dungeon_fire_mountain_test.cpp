/*
 * Checks the fire mountain's rewards, field and camera trip. The first two tests call the roll
 * functions directly with fixed rolls; the others run the scene through its states, set the
 * dungeon progress as if it came from the server, and read back what was given, listed and sent.
 * The random generator, the reward boxes and the diagnostic sink are shared by the whole process,
 * so TearDown() resets the last two, and tests that compare draws seed the generator themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/sides/team_pos_dungeon.h"
#include "battle/sides/team_pos_anchor.h"
#include "battle/stage_battle/battle_scene_build.h"
#include "battle_modes/dungeon/dungeon_mode_test_fixture.h"
#include "battle_modes/dungeon/util_reward_clear_roll.h"
#include "battle_modes/dungeon_boss/hud.h"
#include "battle_modes/dungeon_fire_mountain/brain.h"
#include "battle_modes/dungeon_fire_mountain/controller.h"
#include "battle_modes/dungeon_fire_mountain/scene_dungeon_fire_mountain.h"
#include "battle_modes/dungeon_fire_mountain/scene_dungeon_fire_mountain_build.h"
#include "battle_modes/dungeon_fire_mountain/state_camera_trip.h"
#include "battle_modes/dungeon_fire_mountain/util_reward.h"
#include "engine/diagnostics.h"
#include "engine/random.h"
#include "engine/physics.h"
#include "engine/ui_camera.h"
#include "frame/game_event_mgr.h"
#include "goods/reward_box_info_mgr.h"
#include "items/equipment_ingredient_mgr.h"
#include "ui/pic_enums.h"

namespace ns_scene_dungeon_fire_mountain {
namespace {

using R = ns_reward::reward_enum;
using ns_scene_dungeon::clear_reward_of;
using ns_scene_dungeon::forced_reward_of;
constexpr int32_t BOSS_TYPE_MONSTER = 29;
constexpr int32_t NORMAL_MONSTER = 46;
// The four are picked by k in this order, so k 0 is 85 and k 3 is 474. The expectations below have
// 475 at level 10 only.
const ns_scene_dungeon::clear_roll_table TABLE{.top_equipment = 475, .equipment = {85, 472, 473, 474}};
const std::set<int32_t> FOUR = {85, 472, 473, 474};

struct shown {
  int32_t type;
  int32_t index;
};

// ASSERT_TRUE leaves only this helper, so a null reward is not dereferenced and the caller still
// goes on to its next case.
void expect_reward(const ns_reward::reward_data_ptr& in_reward, shown in_expected, const std::string& in_case) {
  ASSERT_TRUE(in_reward) << in_case;
  EXPECT_EQ(in_reward->type(), in_expected.type) << in_case;
  EXPECT_EQ(in_reward->index(), in_expected.index) << in_case;
  EXPECT_EQ(in_reward->value(), 1) << in_case;
}

// The rows sit close to the limits of the bands. At level 5 a roll of 0.0099 gives equipment and
// 0.01 already a box, so a limit belongs to the band above it; at level 2 the same holds for
// 0.2999 and 0.3, between box 1 and box 0. Level 1 gives box 0 even for a roll of 0.
TEST(fire_mountain_roll, the_clear_bands_by_level_and_roll) {
  struct row {
    int32_t lv;
    float r;
    int32_t k;
    shown expected;
  };
  const std::vector<row> rows = {
      {10, 0.005f, 3, {R::EQUIPMENT, 475}},  {10, 0.02f, 1, {R::EQUIPMENT, 472}},
      {10, 0.0449f, 3, {R::EQUIPMENT, 474}}, {10, 0.05f, 0, {R::REWARD_BOX, 1}},
      {10, 0.3f, 0, {R::REWARD_BOX, 0}},     {7, 0.005f, 0, {R::EQUIPMENT, 85}},
      {7, 0.02f, 0, {R::REWARD_BOX, 1}},     {5, 0.0099f, 2, {R::EQUIPMENT, 473}},
      {5, 0.01f, 2, {R::REWARD_BOX, 1}},     {4, 0.0f, 0, {R::REWARD_BOX, 1}},
      {2, 0.2999f, 0, {R::REWARD_BOX, 1}},   {2, 0.3f, 0, {R::REWARD_BOX, 0}},
      {1, 0.0f, 0, {R::REWARD_BOX, 0}},
  };
  for (const row& each : rows)
    expect_reward(clear_reward_of(TABLE, each.lv, each.r, each.k), each.expected,
                  "lv " + std::to_string(each.lv) + " r " + std::to_string(each.r));
}

// Level 10 puts the top equipment in front of the four, which shifts them by one and makes five
// candidates: k 1 is 85 here. Level 7 has the four alone, so k runs from 0 to 3 and 4 answers
// null. Below level 5 the level alone decides the box.
TEST(fire_mountain_roll, the_guaranteed_pick_and_the_kill_grades) {
  expect_reward(forced_reward_of(TABLE, 1, 0), {R::REWARD_BOX, 0}, "lv 1");
  expect_reward(forced_reward_of(TABLE, 3, 0), {R::REWARD_BOX, 1}, "lv 3");
  EXPECT_EQ(ns_scene_dungeon::forced_candidate_count(TABLE, 3), 0) << "no draw below 5";
  EXPECT_EQ(ns_scene_dungeon::forced_candidate_count(TABLE, 7), 4);
  EXPECT_EQ(ns_scene_dungeon::forced_candidate_count(TABLE, 10), 5);
  const std::vector<int32_t> at_10 = {475, 85, 472, 473, 474};
  for (int32_t k = 0; k < 5; ++k) expect_reward(forced_reward_of(TABLE, 10, k), {R::EQUIPMENT, at_10[k]}, "lv 10");
  EXPECT_FALSE(forced_reward_of(TABLE, 7, 4)) << "k beyond the four";

  using grade = ns_equipment_ingredient::equipment_ingredient_enum::index;
  // 0.0499 still gives A and 0.05 already B. A roll of exactly 1.0 has to find a grade too, which
  // is D.
  const std::vector<std::pair<float, int32_t>> grades = {{0.0f, grade::A}, {0.0499f, grade::A}, {0.05f, grade::B},
                                                         {0.2f, grade::C}, {0.5f, grade::D},    {1.0f, grade::D}};
  for (const auto& [r, expected] : grades)
    expect_reward(dead_reward_of(r), {R::EQUIPMENT_INGREDIENT, expected}, "r " + std::to_string(r));
}

class dungeon_fire_mountain_test
    : public ns_scene_dungeon::dungeon_mode_test<scene_dungeon_fire_mountain, build_scene_dungeon_fire_mountain> {
 protected:
  void TearDown() override {
    // Cleared first: a test may have installed a sink that writes to its own local vector, and
    // that vector is gone by now, so a report during the resets below must not reach it.
    engine::set_diagnostic_sink({});
    ns_reward_box::reward_box_info_mgr::instance().reset();
    dungeon_mode_test::TearDown();
  }
  // The result is dereferenced unchecked, so this needs the started scene whose controller holds
  // this mode's util_reward.
  util_reward& rewards() { return *dynamic_cast<util_reward*>(mode_control().util_reward()); }
  // Open level 10, one free key.
  static void set_clear_count(int32_t in_count, int32_t in_last_lv = 7) {
    ns_dungeon::dungeon_info_mgr& progress = ns_dungeon::dungeon_info_mgr::instance();
    // Wiped first, so that nothing loaded for an earlier count lingers. A call with (50, 3) then
    // loads open level 10, last level 3 and clear count 50.
    progress.reset();
    progress.load_from_server(SCENE, 10, in_last_lv, in_count);
    progress.get_item(SCENE)->set_free_key(1);
  }
  // The battle of the last played level, entered keyless at that clear count.
  void battle_at(int32_t in_count, int32_t in_last_lv) {
    set_clear_count(in_count, in_last_lv);
    run_mode_until(states::CAMERA_TRIP, 5.0f);
    skip_trip();
    run_mode_until(states::BATTLE, 5.0f);
    // Set after BATTLE is reached, so that nothing on the way there has the last word. The
    // guaranteed pick depends on it, since an entry by key rolls instead.
    ns_dungeon::dungeon_mgr::instance().set_use_key(false);
    mode_control().set_enemy_kill_count(1);
  }
  // The clear rewards of seeds 1 to 20 at a level.
  std::vector<ns_reward::reward_data_ptr> seeded_clear_rewards(int32_t in_lv) {
    std::vector<ns_reward::reward_data_ptr> out;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      // Seeding anew for each reward makes it depend on its own seed only, so the twenty are the
      // same in each run whatever was drawn before.
      engine::logic_random().seed(seed);
      out.push_back(rewards().make_clear_reward(in_lv));
    }
    return out;
  }
  // One box, null or other equipment is enough for false. At level 7 a roll of 0.02 already gives
  // a box, so twenty rolled rewards do not all pass by luck, while twenty guaranteed ones do.
  static bool all_four(const std::vector<ns_reward::reward_data_ptr>& in_rewards) {
    for (const auto& each : in_rewards)
      if (!each || each->type() != R::EQUIPMENT || !FOUR.contains(each->index())) return false;
    return true;
  }
};

// Level 7 is used because its guaranteed pick comes from the four alone; at level 10 the pick
// could also be 475, which all_four() turns down.
TEST_F(dungeon_fire_mountain_test, the_pick_is_guaranteed_only_at_a_keyless_clear_count_of_exactly_50) {
  start_mode();
  for (const int32_t count : {49, 51}) {
    set_clear_count(count);
    EXPECT_FALSE(all_four(seeded_clear_rewards(7))) << count << ": the roll, mostly a box";
  }
  set_clear_count(50);
  EXPECT_TRUE(all_four(seeded_clear_rewards(7)));
  // The count stays at 50 and the seeds are the same, so only the key makes the difference.
  ns_dungeon::dungeon_mgr::instance().set_use_key(true);
  EXPECT_FALSE(all_four(seeded_clear_rewards(7))) << "a key entry rolls";
  // The same seed draws the same reward.
  engine::logic_random().seed(9);
  // The key entry is still set, so both calls go through the roll and not through the guaranteed
  // pick.
  const auto first = rewards().make_clear_reward(10);
  engine::logic_random().seed(9);
  const auto again = rewards().make_clear_reward(10);
  EXPECT_EQ(first->index(), again->index());
  EXPECT_EQ(first->type(), again->type());
}

TEST_F(dungeon_fire_mountain_test, boss_type_kills_drop_an_ingredient_and_others_nothing) {
  start_mode();
  run_mode_until(states::CAMERA_TRIP, 5.0f);
  skip_trip();
  run_mode_until(states::BATTLE, 5.0f);
  auto& control = mode_control();
  EXPECT_TRUE(control.take_dead_reward(ns_scene_dungeon::dead_enemy(ns_unit::unit_enum::MONSTER, BOSS_TYPE_MONSTER)));
  EXPECT_TRUE(control.take_dead_reward(ns_scene_dungeon::dead_enemy(ns_unit::unit_enum::MONSTER, BOSS_TYPE_MONSTER)));
  EXPECT_FALSE(control.take_dead_reward(ns_scene_dungeon::dead_enemy(ns_unit::unit_enum::MONSTER, NORMAL_MONSTER)));
  // The same index on a HERO: the unit's type has to be checked as well as the index.
  EXPECT_FALSE(control.take_dead_reward(ns_scene_dungeon::dead_enemy(ns_unit::unit_enum::HERO, BOSS_TYPE_MONSTER)));
  const auto names = sent_names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "goods_add2_req"), 2);
  int32_t drops = 0;
  // The values are summed instead of the entries counted, so the result is 2 whether or not two
  // equal grades share one entry.
  for (const auto& each : mode_scene_->game_data()->take_reward_items()) drops += static_cast<int32_t>(each->value());
  EXPECT_EQ(drops, 2);
}

// My side cannot pass the enemy's crystal: this field runs on so that the
// last of the five waves 18 apart stands as far before it as the first does
// on a common field, and the first stands where it would there.
TEST_F(dungeon_fire_mountain_test, the_field_holds_every_wave_before_the_enemy_crystal) {
  using waves = ns_team::util_pos_dungeon_fire_mountain_enemy;
  start_mode();
  engine::game_object* field = mode_scene_->owner()->find_child("field_root");
  ASSERT_NE(field, nullptr);
  const engine::bounds ground = field->get_component<engine::box_collider>()->bounds();
  const engine::bounds appear = field->find_child("appear_rect")->get_component<engine::box_collider>()->bounds();
  EXPECT_FLOAT_EQ(ground.center.x - ground.size.x * 0.5f, 0.0f);
  // The anchor is made from the colliders of the built scene and not from constants, so the checks
  // cover the field the scene was really given.
  const ns_team::team_pos_anchor enemy =
      ns_team::team_pos_anchor::make(ns_team::team_enum::ENEMY_TEAM, 0.0f, ground.center.x + ground.size.x * 0.5f,
                                     appear.center.x);
  const float first = enemy.vs_start_pos();
  EXPECT_FLOAT_EQ(first, ns_scene_game::FIELD_WIDTH * 0.5f + 5.0f);
  // Five waves have four gaps, so the last stands 4 x 18 = 72 to the right of the first.
  const float last = first + waves::WAVE_STEP * static_cast<float>(waves::WAVE_COUNT - 1);
  // The right side is the first wave's distance to the crystal on a common field, where the
  // crystal stands 1.4 before the end.
  EXPECT_FLOAT_EQ(enemy.crystal_x_ - last, ns_scene_game::FIELD_WIDTH - 1.4f - first);
  // The camera's right bound has to follow the longer ground, or the last waves would be fought
  // beyond the scroll's end.
  EXPECT_FLOAT_EQ(mode_scene_->scroll()->bound_right_origin(), ground.center.x + ground.size.x * 0.5f);
}

TEST_F(dungeon_fire_mountain_test, the_trip_starts_at_the_right_end_and_shows_the_banner_as_its_pan_ends) {
  int banners = 0;
  const subscription counted = game_event_mgr::instance().event_text_show.connect([&banners](game_enum::text_type in_type) {
    if (in_type == game_enum::START) ++banners;
    return true;
  });
  start_mode();
  engine::camera* camera = engine::camera::main();
  // Size times aspect comes to 5 for any shape of screen, for example 2.5 x 2, so the width of the
  // view and the scroll's ends do not depend on the test's screen.
  camera->set_orthographic_size(5.0f / camera->aspect());
  run_mode_until(states::CAMERA_TRIP, 5.0f);
  ASSERT_EQ(mode_state(), states::CAMERA_TRIP);
  auto& trip = *dynamic_cast<state_camera_trip<scene_dungeon_fire_mountain>*>(mode_scene_->get_state(states::CAMERA_TRIP));
  EXPECT_EQ(trip.current_step(), trip.READY_LEFT);
  ns_scroll::scroll& scroll = *mode_scene_->scroll();
  EXPECT_FLOAT_EQ(scroll.camera_object()->position().x, scroll.move_right());
  // The whole trip takes 11.51 seconds. The steps advance by frames, hence the tolerance of three,
  // and the limit of 15 lets a trip that hangs end as a failed check.
  EXPECT_NEAR(run_mode_until(states::READY, 15.0f), 1.5f + 10.0f + 0.01f, 3.0f * FRAME);
  EXPECT_EQ(banners, 1);
  EXPECT_NEAR(scroll.camera_object()->position().x, scroll.move_left(), 1e-3f);

  // Again, skipped during the pan: READY without a banner.
  mode_control().set_fail();
  // The answer to the fail request is dispatched by hand in place of a server's; the reset after
  // it then leads to a second camera trip.
  game_event_mgr::instance().dispatch_stage_fail_packet_receive();
  game_event_mgr::instance().dispatch_game_reset();
  run_mode_until(states::CAMERA_TRIP, 5.0f);
  // Three seconds are far less than the 11.51 of a full trip, so this run stops on its limit in
  // the middle of the pan. After the skip one second has to be enough for READY.
  run_mode_until(states::READY, 3.0f);
  skip_trip();
  run_mode_until(states::READY, 1.0f);
  EXPECT_EQ(mode_state(), states::READY);
  // Still the one banner of the first trip.
  EXPECT_EQ(banners, 1);
}

// A refusal must leave no trace: the answer is false, and the battle's reward items, the drops on
// the field, the HUD's list and the sent requests all stay without the box. Only the diagnostic
// report tells of it.
TEST_F(dungeon_fire_mountain_test, a_clear_reward_the_store_refuses_is_not_announced_listed_or_dropped) {
  std::vector<std::string> reports;
  engine::set_diagnostic_sink([&reports](std::string_view, std::string_view in_text) { reports.emplace_back(in_text); });
  auto& boxes = ns_reward_box::reward_box_info_mgr::instance();
  for (int32_t slot = 0; slot < boxes.inventory_count(); ++slot) boxes.load_from_server(slot, 0, 0, false);
  // Without a full store the box would simply be taken, so the test stops here if filling the
  // slots did not work.
  ASSERT_TRUE(boxes.is_full());
  start_mode();
  // Below level 5 there are no candidates to draw from, so the reward is certain and no seed is
  // needed.
  battle_at(50, 3);
  // Level 3 at a keyless 50: reward box 1, which the full store refuses.
  ASSERT_TRUE(mode_control().set_clear());
  EXPECT_FALSE(mode_control().take_clear_reward(0.0f, 0.0f));
  EXPECT_TRUE(mode_scene_->game_data()->take_reward_items().empty());
  EXPECT_TRUE(rewards().items()->empty()) << "nothing dropped";
  const auto* list = ns_scene_dungeon::find_in_tree<ns_scene_dungeon_boss::reward_list>(mode_scene_->owner());
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->items()->empty());
  const auto refused = sent_names();
  EXPECT_EQ(std::count(refused.begin(), refused.end(), "reward_box_add2_req"), 0);
  // Has to stop the test when nothing was reported, since back() on an empty vector is undefined.
  ASSERT_FALSE(reports.empty());
  EXPECT_NE(reports.back().find("refused"), std::string::npos) << reports.back();
}

// The counterpart of the refusal: the same count and level, but the store is not filled, so the
// same box now goes through.
TEST_F(dungeon_fire_mountain_test, with_room_the_pick_is_taken_and_listed_once_per_battle) {
  start_mode();
  battle_at(50, 3);
  ASSERT_TRUE(mode_control().set_clear());
  EXPECT_TRUE(mode_control().take_clear_reward(0.0f, 0.0f));
  const auto* list = ns_scene_dungeon::find_in_tree<ns_scene_dungeon_boss::reward_list>(mode_scene_->owner());
  ASSERT_NE(list, nullptr);
  const auto& taken = mode_scene_->game_data()->take_reward_items();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0]->type(), R::REWARD_BOX);
  EXPECT_EQ(taken[0]->index(), 1);
  EXPECT_EQ(list->items()->size(), 1u);
  // The clear request is the last one sent, with nothing after it.
  EXPECT_EQ(sent_names().back(), "dungeon_clear3_req");
  EXPECT_FALSE(mode_control().take_clear_reward(0.0f, 0.0f)) << "once per battle";
}

}  // namespace
}  // namespace ns_scene_dungeon_fire_mountain
