/*
 * Tests the tower's floor rules and the stored current floor through the real singletons. The
 * fixture can replace the trophy link with fixed ratios and puts the defaults back after each
 * test, so one test's ratios don't reach the next. Three tests walk a table of rows, with the
 * row's input in the trace; the last one listens to the floor event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "arena/tower/tower_links.h"
#include "units/monster_enum.h"

namespace {

using ns_infinity_tower::infinity_tower_mgr;
using ns_infinity_tower::tower_links;
using M = ns_unit::monster::monster_enum;
using B = map::map_enum;

class tower_rules : public ::testing::Test {
 protected:
  void TearDown() override { tower_links::instance().reset_to_defaults(); }
  static infinity_tower_mgr& tower() { return infinity_tower_mgr::instance(); }
  // Trophy 239 raises the return floor, 240 the reward.
  static void set_trophies(float in_stage, float in_reward) {
    // Captured by copy, since the link is called after set_trophies has returned.
    tower_links::instance().trophy_ratio = [=](int32_t in_index) {
      return in_index == infinity_tower_mgr::TROPHY_RETURN_STAGE ? in_stage
             : in_index == infinity_tower_mgr::TROPHY_RETURN_REWARD ? in_reward
                                                                    : 0.0f;
    };
  }
};

TEST_F(tower_rules, a_floor_gives_its_battle_type_enemy_level_and_monsters_in_table_order) {
  const std::vector<int32_t> block1 = {M::MOGLE, M::MOGLE_ARCHER, M::SLIME, M::SLIME_S,
                                       M::POODING, M::BLACK_STONE1, M::DINI};
  struct row {
    int32_t floor;
    B::battle_type type;
    int32_t enemy_lv;
    std::vector<int32_t> monsters;
  };
  // Floor 110 expects the first block's monsters with BEAST appended; whole vectors are compared,
  // so the order counts.
  std::vector<int32_t> block1_beast = block1;
  block1_beast.push_back(M::BEAST);
  const row rows[] = {
      {100, B::OFFENSE, 100,
       {M::DRAGON_RED, M::MIGUEL1, M::MIGUEL1_S, M::MIGUEL2, M::MIGUEL2_S, M::MIGUEL3, M::MIGUEL3_S}},
      {30, B::DEFENSE, 30, {M::POISON_BLUE, M::UNDEAD_AX, M::MIGUEL2, M::MIGUEL2_S, M::SKELETON_SNIPER_S, M::MAHOM}},
      {110, B::OFFENSE, 110, block1_beast},
      {5, B::VS, 5, block1},
      {200, B::OFFENSE, 200,
       {M::DRAGON_RED, M::MIGUEL1, M::MIGUEL1_S, M::MIGUEL2, M::MIGUEL2_S, M::MIGUEL3, M::MIGUEL3_S}},
      {1, B::VS, 1, block1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.floor);
    EXPECT_EQ(infinity_tower_mgr::get_battle_type(r.floor), r.type);
    EXPECT_EQ(infinity_tower_mgr::get_enemy_lv(r.floor), r.enemy_lv);
    // An empty optional never equals a vector, so this also checks that a list was made.
    EXPECT_EQ(tower().make_monster_index_list(r.floor), r.monsters);
  }
  EXPECT_TRUE(infinity_tower_mgr::is_big_boss_stage(100) && infinity_tower_mgr::is_normal_boss_stage(100));
  // 0 is divisible by both 10 and 100, so these hold only through the floor test ahead of the
  // remainder.
  EXPECT_FALSE(infinity_tower_mgr::is_big_boss_stage(0) || infinity_tower_mgr::is_normal_boss_stage(0));
  for (int32_t floor : {0, -3}) {
    EXPECT_EQ(infinity_tower_mgr::get_battle_type(floor), B::VS);
    EXPECT_FALSE(tower().make_monster_index_list(floor));
    EXPECT_EQ(infinity_tower_mgr::get_enemy_lv(floor), 1);
    EXPECT_EQ(tower().get_new_stage_lv(floor), -1);
    EXPECT_EQ(tower().get_reward_value(floor, false), -1);
  }
}

TEST_F(tower_rules, a_return_floor_follows_the_single_precision_ratio_within_its_bounds) {
  struct row {
    float trophy;
    int32_t floor;
    int32_t expect;
  };
  // With trophy 0, floor 10 gives 1 and floor 11 gives 1.1, raised to 2. With 0.2, floor 10 gives
  // 3 but floor 100 gives 31, as the float product ends just above 30. With 0.9 the ratio is cut
  // to 0.8, so 1000 gives 800.
  const row rows[] = {{0.0f, 1, 1},    {0.0f, 10, 1},    {0.0f, 11, 2},   {0.0f, 100, 10}, {0.0f, 1000, 100},
                      {0.2f, 10, 3},   {0.2f, 100, 31},  {0.9f, 1000, 800}};
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.trophy << " from " << r.floor);
    set_trophies(r.trophy, 0.0f);
    EXPECT_EQ(tower().get_new_stage_lv(r.floor), r.expect);
  }
}

TEST_F(tower_rules, a_return_reward_adds_the_trophy_and_the_bought_boost) {
  struct row {
    float trophy;
    bool boost;
    int32_t floor;
    int32_t expect;
  };
  // Floor 11 has base 55, and the boost adds 11. Trophy 0.1 with the boost on floor 20 adds 31 to
  // 100. Trophy 3.0 is cut to 1.0 and so doubles floor 10's base of 50.
  const row rows[] = {{0.0f, false, 1, 5},   {0.0f, false, 11, 55}, {0.0f, true, 11, 66},
                      {0.0f, true, 100, 600}, {0.1f, true, 20, 131}, {3.0f, false, 10, 100}};
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.trophy << (r.boost ? " boosted " : " ") << r.floor);
    set_trophies(0.0f, r.trophy);
    EXPECT_EQ(tower().get_reward_value(r.floor, r.boost), r.expect);
  }
}

TEST_F(tower_rules, the_current_floor_is_clamped_and_each_change_is_raised) {
  std::vector<int32_t> raised;
  auto sub = tower().event_current_lv_refresh.connect([&](int32_t in_floor) { raised.push_back(in_floor); });
  ns_infinity_tower::infinity_tower_info_mgr& info = ns_infinity_tower::infinity_tower_info_mgr::instance();
  info.load_from_server(0, 5, 1);
  EXPECT_EQ(info.current_lv(), 1);
  info.load_from_server(1500, 1000, 2);
  EXPECT_EQ(info.current_lv(), 1000);
  info.load_from_server(-1, -1, -1);
  EXPECT_EQ(info.current_lv(), 1) << "a missing field reads -1, floor 1";
  EXPECT_EQ(raised, (std::vector<int32_t>{1, 1000, 1}));
  // The info manager outlives the test; this returns it to floor 1 without raising the event.
  info.reset();
}

}  // namespace
