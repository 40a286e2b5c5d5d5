/*
 * Checks the dungeon manager's definitions and lookups against the packaged tables. The
 * definitions are built from the tables loaded at that moment, so the fixture loads the language,
 * monster and boss ingredient data first and builds the definitions last. Everything lives in
 * singletons that outlast a test, which is why the teardown empties the tables and builds the
 * definitions once more. The expected numbers belong to the packaged data and change with it.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "arena/dungeon/dungeon_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "items/boss_ingredient_data.h"
#include "ui/pic_enums.h"
#include "units/monster_local_data.h"

namespace {

using namespace ns_dungeon;
using S = ns_scene::scene_enum;
using R = ns_reward::reward_enum;

// The definitions built over the packaged monster and boss ingredient tables.
class dungeon_rules : public ::testing::Test {
 protected:
  // A failed ASSERT here skips the test body, while TearDown still runs. The util_data() init has
  // to stay last, or the boss dungeon would be built with an empty enemy list.
  void SetUp() override {
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    ASSERT_EQ(ns_unit::monster::local_data::instance().load_data(), 1);
    ASSERT_EQ(ns_boss_ingredient::local_data::instance().load_data(), 1);
    mgr().util_data().init();
  }
  void TearDown() override {
    ns_unit::monster::local_data::instance().dispose();
    ns_boss_ingredient::local_data::instance().dispose();
    mgr().util_data().init();
  }
  static dungeon_mgr& mgr() { return dungeon_mgr::instance(); }
  static size_t reward_count(int32_t in_scene, int32_t in_lv) {
    // Null rows count as 0. The definition itself is not checked, so in_scene must be one of the
    // defined dungeons.
    const auto* rows = mgr().get_data(in_scene)->get_reward_item(in_lv);
    return rows ? rows->size() : 0;
  }
};

TEST_F(dungeon_rules, the_four_definitions_in_their_order_with_levels_experience_and_battle_types) {
  EXPECT_EQ(mgr().get_index_list(), (std::vector<int32_t>{S::DUNGEON_BOSS, S::DUNGEON_SLIME, S::DUNGEON_FIRE_MOUNTAIN,
                                                          S::DUNGEON_MARTIN}));
  // Level 0 and a scene without a definition both read -1, so callers can tell "no experience"
  // from a real amount.
  const std::vector<std::tuple<int32_t, int32_t, int32_t>> exp_cases = {
      {S::DUNGEON_BOSS, 10, 155}, {S::DUNGEON_SLIME, 1, 15}, {S::DUNGEON_MARTIN, 10, 300}, {S::DUNGEON_BOSS, 0, -1},
      {S::PVP_BASIC, 1, -1}};
  for (const auto& [scene, lv, exp] : exp_cases) EXPECT_EQ(mgr().get_exp(scene, lv), exp) << scene << " " << lv;
  EXPECT_EQ(mgr().get_data(S::DUNGEON_BOSS)->get_enemy_lv(10), 150);
  EXPECT_EQ(mgr().get_data(S::DUNGEON_SLIME)->get_enemy_lv(10), 190);
  EXPECT_EQ(mgr().get_data(S::DUNGEON_MARTIN)->battle_type(), map::map_enum::DEFENSE);
  EXPECT_EQ(mgr().get_data(S::DUNGEON_BOSS)->battle_type(), map::map_enum::OFFENSE);
  EXPECT_EQ(mgr().get_max_lv(S::DUNGEON_FIRE_MOUNTAIN), 10);
  EXPECT_TRUE(mgr().get_path_overview_field(S::DUNGEON_SLIME).empty());
  EXPECT_EQ(mgr().get_path_overview_field(S::DUNGEON_BOSS), "prefab/background/dungeon/overview/field/dungeon_boss");
  EXPECT_EQ(mgr().str_name(S::DUNGEON_SLIME), lang_mgr::instance().get_text("DUNGEON_SLIME"));
}

TEST_F(dungeon_rules, experience_given_rounds_a_half_to_the_even_neighbour_and_is_at_least_one) {
  // Level 2 gives 35 here, and 35 * 0.1 = 3.5 goes up to the even 4. The slime's 25 * 0.1 = 2.5
  // goes down to the even 2. Both cases are needed: rounding halves upward would also pass the
  // first one but would give 3 for the second.
  EXPECT_EQ(mgr().get_exp_given(S::DUNGEON_BOSS, 2, 0.1f), 4);   // 3.5
  EXPECT_EQ(mgr().get_exp_given(S::DUNGEON_SLIME, 2, 0.1f), 2);  // 2.5
  EXPECT_EQ(mgr().get_exp_given(S::PVP_BASIC, 2, 0.1f), 1);      // no definition
  EXPECT_EQ(mgr().add_exp(S::DUNGEON_BOSS, 2, 1.0f), nullptr) << "no battle with my team";
}

TEST_F(dungeon_rules, boss_enemies_are_the_monsters_with_an_ingredient_and_its_rewards_one_per_ingredient) {
  const auto* enemies = mgr().get_data(S::DUNGEON_BOSS)->get_enemy_item(7);
  ASSERT_NE(enemies, nullptr);
  std::vector<int32_t> monsters;
  for (const auto& entry : *enemies) monsters.push_back(entry->data_.index_);
  // The order is compared too, so the enemies have to come in ascending monster index.
  EXPECT_EQ(monsters, (std::vector<int32_t>{29, 47, 66}));
  const auto* rewards = mgr().get_data(S::DUNGEON_BOSS)->get_reward_item(3);
  ASSERT_EQ(rewards->size(), 2u);
  for (int32_t position = 0; position < 2; ++position) {
    // The row's position, its list index and the ingredient index are the same number. Rows are
    // counted per ingredient and not per enemy: three enemies above, two rows here.
    const auto& row = (*rewards)[static_cast<size_t>(position)];
    EXPECT_EQ(row->list_index(), position);
    EXPECT_EQ(row->reward_data()->type(), R::BOSS_INGREDIENT);
    EXPECT_EQ(row->reward_data()->index(), position);
    EXPECT_EQ(row->reward_data()->value(), 6);
  }
  // Without the monster table the boss dungeon lists no enemies.
  ns_unit::monster::local_data::instance().dispose();
  // The definitions are rebuilt so that they read the emptied table. The result is an empty list
  // and not null, so the boss definition itself survives without monsters.
  mgr().util_data().init();
  EXPECT_TRUE(mgr().get_data(S::DUNGEON_BOSS)->get_enemy_item(1)->empty());
}

TEST_F(dungeon_rules, fire_mountain_and_martin_rewards_grow_with_the_level) {
  // The levels sit on both sides of each step. The fire mountain goes from 5 rows to 6 at level 2,
  // to 10 at level 5 and to 11 at level 10, while levels 4 and 9 show that the count holds just
  // before a step.
  const std::map<int32_t, size_t> fire = {{1, 5}, {2, 6}, {4, 6}, {5, 10}, {9, 10}, {10, 11}};
  const std::map<int32_t, size_t> martin = {{1, 6}, {2, 7}, {4, 7}, {5, 10}, {10, 11}};
  for (const auto& [lv, count] : fire) EXPECT_EQ(reward_count(S::DUNGEON_FIRE_MOUNTAIN, lv), count) << lv;
  for (const auto& [lv, count] : martin) EXPECT_EQ(reward_count(S::DUNGEON_MARTIN, lv), count) << lv;
  const auto* slime = mgr().get_data(S::DUNGEON_SLIME)->get_reward_item(4);
  ASSERT_EQ(slime->size(), 1u);
  EXPECT_EQ(slime->front()->reward_data()->value(), 8);
  const auto* martin_enemies = mgr().get_data(S::DUNGEON_MARTIN)->get_enemy_item(1);
  ASSERT_EQ(martin_enemies->size(), 5u);
  EXPECT_EQ(martin_enemies->at(2)->count_min_, 50);
}

TEST_F(dungeon_rules, stage_binding_and_lookups_refuse_what_names_no_dungeon) {
  EXPECT_FALSE(mgr().set_stage_index(-1, 5));
  EXPECT_FALSE(mgr().set_stage_index(S::DUNGEON_BOSS, -1));
  // The lookups below need this binding: stage 5 has to lead back to the very same definition
  // object, while -1 and the unbound stage 99 give null.
  ASSERT_TRUE(mgr().set_stage_index(S::DUNGEON_BOSS, 5));
  EXPECT_EQ(mgr().get_data_using_stage_index(5), mgr().get_data(S::DUNGEON_BOSS));
  EXPECT_EQ(mgr().get_data_using_stage_index(-1), nullptr);
  EXPECT_EQ(mgr().get_data_using_stage_index(99), nullptr);
  EXPECT_FALSE(mgr().dispatch_dungeon_enter(-1));
  EXPECT_EQ(mgr().get_btn_sprite(-1), nullptr);
  EXPECT_EQ(mgr().str_name_with_lv(S::PVP_BASIC, 3), "");
}

}  // namespace
