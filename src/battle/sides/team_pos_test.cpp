// Placement: the side anchors, the computer's groups and crystal, objects,
// towers, the party grid and soldiers, and the fire mountain's waves.
#include <gtest/gtest.h>

#include "battle/sides/sides_test_fixture.h"
#include "battle/sides/team_make_links.h"
#include "battle/sides/team_pos_cpu.h"
#include "battle/sides/team_pos_dungeon.h"
#include "battle/sides/team_pos_game_obj.h"
#include "battle/sides/team_pos_pvp.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "heroes/soldier_equip_enum.h"
#include "units/game_obj_enum.h"
#include "units/unit_data.h"

namespace ns_team::testing_support {
namespace {

using ns_unit::game_obj::game_obj_enum;
using ns_scene::scene_enum;
constexpr int DEFENSE = static_cast<int>(team_battle_type::DEFENSE);
constexpr int OFFENSE = static_cast<int>(team_battle_type::OFFENSE);

TEST(team_pos_anchor_test, edges_0_and_40_with_the_appearance_centre_at_20) {
  const auto my = team_pos_anchor::make(team_enum::MY_TEAM, 0.0f, 40.0f, 20.0f);
  const auto enemy = team_pos_anchor::make(team_enum::ENEMY_TEAM, 0.0f, 40.0f, 20.0f);
  EXPECT_FLOAT_EQ(my.crystal_x_, 1.4f);
  EXPECT_FLOAT_EQ(enemy.crystal_x_, 38.6f);
  EXPECT_FLOAT_EQ(my.defense_line_x(), 9.4f);
  EXPECT_FLOAT_EQ(enemy.defense_line_x(), 30.6f);
  EXPECT_FLOAT_EQ(team_pos_anchor::offense_start_pos(my), 19.4f);
  EXPECT_FLOAT_EQ(my.vs_mode_start_x(), 7.0f);
  EXPECT_FLOAT_EQ(enemy.vs_mode_start_x(), 33.0f);
  EXPECT_FLOAT_EQ(enemy.vs_start_pos(), 25.0f);
  EXPECT_FLOAT_EQ(enemy.defense_start_pos(), 20.0f);
}

// The enemy's anchors on a field 0..100, groups from S = 20.
class cpu_side_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The crystal starts at 100 - 1.4 = 98.6, far behind the groups, so a crystal that follows the
    // army is easy to tell from one that stays.
    side_.anchor_ = team_pos_anchor::make(team_enum::ENEMY_TEAM, 0.0f, 100.0f, 20.0f);
    side_.battle_type_ = DEFENSE;
  }
  fake_side side_{team_enum::ENEMY_TEAM};
};

TEST_F(cpu_side_test, a_defending_army_forms_groups_by_its_count_and_its_crystal_follows) {
  struct row {
    int32_t total, count, group;
  };
  // For 120 units the expected groups change every 40 units, and unit 120 stays in group 2
  // although 120 / 40 is 3. For 49 units just the last one reaches group 1.
  for (const row& each : {row{120, 1, 0}, row{120, 39, 0}, row{120, 40, 1}, row{120, 79, 1}, row{120, 80, 2},
                          row{120, 120, 2}, row{49, 1, 0}, row{49, 48, 0}, row{49, 49, 1}})
    EXPECT_EQ(util_pos_cpu::unit_group(each.count, each.total, false), each.group)
        << each.count << " of " << each.total;
  // With the flag set, even the first unit of 120 lands in the last group.
  EXPECT_EQ(util_pos_cpu::unit_group(1, 120, true), 2);
  // Groups start 12 apart, so the third starts at 20 + 24 = 44 and the crystal stands 8 behind
  // that start, at 52.
  EXPECT_FLOAT_EQ(util_pos_cpu::find_defense_obj_pos(side_, 120, scene_enum::GAME), 20.0f + 32.0f);
  EXPECT_FLOAT_EQ(util_pos_cpu::find_defense_obj_pos(side_, 49, scene_enum::GAME), 20.0f + 8.0f);
  // Outside the stage, dark eye and guild monster battles, or attacking, the crystal keeps its origin.
  EXPECT_FLOAT_EQ(util_pos_cpu::find_defense_obj_pos(side_, 49, scene_enum::DUNGEON_BOSS), 98.6f);
  // The scene is GAME again, so the battle type alone sends the crystal back to 98.6.
  side_.battle_type_ = OFFENSE;
  EXPECT_FLOAT_EQ(util_pos_cpu::find_defense_obj_pos(side_, 49, scene_enum::GAME), 98.6f);
}

TEST_F(cpu_side_test, group_edges_stay_in_front_of_the_crystal) {
  // Group 2 would start at 20 + 24 = 44, behind this crystal. Its left edge is held at 40 - 8 =
  // 32, the same as group 1, and its right edge at 38.5, which is 1 plus the passed 0.5 before the
  // crystal.
  side_.anchor_.crystal_x_ = 40.0f;  // room for two groups only
  EXPECT_FLOAT_EQ(util_pos_cpu::group_left(side_.anchor_, 0), 20.0f);
  EXPECT_FLOAT_EQ(util_pos_cpu::group_left(side_.anchor_, 1), 32.0f);
  EXPECT_FLOAT_EQ(util_pos_cpu::group_left(side_.anchor_, 2), 32.0f);
  EXPECT_FLOAT_EQ(util_pos_cpu::group_right(side_.anchor_, 2, 0.5f), 38.5f);
  // A crystal before the groups' start: the bound before the crystal wins, never an undefined clamp.
  side_.anchor_.crystal_x_ = 21.0f;
  // The limit 21 - 8 = 13 lies below the groups' start at 20 and still applies; the right edge is
  // 21 - 1 = 20.
  EXPECT_FLOAT_EQ(util_pos_cpu::group_left(side_.anchor_, 1), 13.0f);
  EXPECT_FLOAT_EQ(util_pos_cpu::group_right(side_.anchor_, 0, 0.0f), 20.0f);
}

// Twenty units make five waves of four, so unit 5 opens wave 2. Three units would give 3 / 5 = 0
// per wave in whole numbers; with the minimum of one, unit 3 is in wave 3. A total of 0 must not
// divide by zero either.
TEST(fire_mountain_test, a_wave_holds_at_least_one_unit) {
  struct row {
    int32_t total, count, wave;
  };
  for (const row& each : {row{20, 1, 1}, row{20, 4, 1}, row{20, 5, 2}, row{20, 20, 5}, row{3, 1, 1}, row{3, 3, 3},
                          row{0, 1, 1}})
    EXPECT_EQ(util_pos_dungeon_fire_mountain_enemy::wave_of(each.count, each.total), each.wave)
        << each.count << " of " << each.total;
}

// Real units on the unit tests' field (x -10..10); the enemy's crystal at 8.6.
class unit_pos_test : public ns_unit::testing_support::unit_battle_test {
 protected:
  void SetUp() override {
    unit_battle_test::SetUp();
    for (auto type : {unit_enum::HERO, unit_enum::SOLDIER, unit_enum::MONSTER, unit_enum::GAME_OBJ})
      ns_unit::unit_mgr::instance().set_catalogue(type, &kinds_);
    // The lists have to exist before unit_of, which makes each unit through its side's list of
    // that type.
    for (fake_side* side : {&enemy_, &my_}) {
      side->add_list(unit_enum::HERO);
      side->add_list(unit_enum::SOLDIER);
      side->add_list(unit_enum::MONSTER);
      side->add_list(unit_enum::GAME_OBJ);
    }
  }
  void TearDown() override {
    // The links are shared by the whole process, and a test may have stored a lambda that refers
    // to its own local map. Resetting them here keeps later tests from calling it after that map
    // is gone.
    team_make_links::instance().reset_to_defaults();
    unit_battle_test::TearDown();
  }
  // A unit of the side made through its list (its own kind, with that move speed).
  ns_unit::unit* unit_of(fake_side& in_side, unit_enum::unit_type in_type, int32_t in_index, float in_speed = 1.0f,
                         int32_t in_tower_id = -1, int32_t in_floor = -1, int32_t in_maker = -1) {
    // The kind is registered before make_item, so the unit is made from a known index with the
    // wanted speed. Speed 0 gives an immobile unit.
    kinds_.add_kind(in_index, in_speed);
    unit_make_data data(in_type, next_id_++, -1, in_index, 1, 0, 0, 1, in_side.team_, unit_enum::make_type::NORMAL,
                        in_maker, -1.0f);
    // A tower id of -2 makes the unit the root of its own tower: its fresh id becomes the tower
    // id, which the other floors then pass in.
    data.set_tower_id(in_tower_id == -2 ? data.id() : in_tower_id);
    data.set_tower_floor(in_floor);
    ns_unit::unit* made = in_side.get_unit_list(in_type)->make_item(&data, true, true);
    // Floor and tower are written to the made unit as well, so the tower tests do not depend on
    // what make_item carries over.
    made->data()->tower_floor_ = in_floor;
    made->data()->tower_id_ = data.tower_id();
    // Ground is the default here, so the y clamp applies unless a test changes the type.
    made->data()->set_pos_type(ns_unit::unit_enum::pos_type::GROUND);
    return made;
  }

  // Lets a test turn an index into a boss by inserting it, before the unit is placed.
  struct boss_catalogue : test_support::test_catalogue {
    bool is_boss(int32_t in_index) const override { return bosses_.contains(in_index); }
    std::set<int32_t> bosses_;
  };
  boss_catalogue kinds_;
  fake_side enemy_{team_enum::ENEMY_TEAM};
  fake_side my_{team_enum::MY_TEAM};
  int32_t next_id_ = 100;
};

TEST_F(unit_pos_test, an_immobile_boss_stands_at_the_crystal_whatever_the_battle_type) {
  kinds_.bosses_.insert(40);
  for (const int type : {DEFENSE, OFFENSE}) {
    enemy_.battle_type_ = type;
    ns_unit::unit* boss = unit_of(enemy_, unit_enum::MONSTER, 40, 0.0f);
    ASSERT_TRUE(util_pos_cpu::refresh_pos_unit(enemy_, boss, 1, 1));
    EXPECT_FLOAT_EQ(boss->x(), enemy_.anchor_.crystal_x_);
    // This is the bottom of the ground band, not the -0.7 that choose_y gives a boss, so the
    // immobile boss must not take the chosen y.
    EXPECT_FLOAT_EQ(boss->y(), -2.0f);
  }
}

TEST_F(unit_pos_test, ball_towers_step_back_from_the_defense_line_and_my_drums_stay) {
  ns_unit::unit* first = unit_of(enemy_, unit_enum::GAME_OBJ, game_obj_enum::DEFENSE_TOWER_BALL_UP);
  ns_unit::unit* second = unit_of(enemy_, unit_enum::GAME_OBJ, game_obj_enum::DEFENSE_TOWER_BALL_UP);
  // The order of these calls decides the places, as each call counts one more tower of the index.
  // The enemy's direction is -1: the first stands at crystal - 8, the second at crystal - 8 + 1.2
  // = crystal - 6.8.
  ASSERT_TRUE(team_pos_game_obj::refresh_pos_game_obj(enemy_, first, 1, 2));
  ASSERT_TRUE(team_pos_game_obj::refresh_pos_game_obj(enemy_, second, 2, 2));
  const float crystal = enemy_.anchor_.crystal_x_;
  EXPECT_FLOAT_EQ(first->x(), crystal - 8.0f);
  EXPECT_FLOAT_EQ(second->x(), crystal - 6.8f);
  EXPECT_FLOAT_EQ(first->y(), 0.5f);
  EXPECT_FLOAT_EQ(second->y(), 0.5f);

  ns_unit::unit* drum = unit_of(my_, unit_enum::GAME_OBJ, game_obj_enum::DRUM);
  // A marker position, to show that the refused call leaves the drum untouched.
  drum->set_x(-3.0f);
  EXPECT_FALSE(team_pos_game_obj::refresh_pos_game_obj(my_, drum, 1, 1));
  EXPECT_FLOAT_EQ(drum->x(), -3.0f);
}

TEST_F(unit_pos_test, a_tower_stands_floor_above_floor_at_one_x_and_depth) {
  enemy_.battle_type_ = DEFENSE;
  // The root is on floor 2, not at the bottom, so the test tells height by floor from height by
  // order of creation.
  ns_unit::unit* root = unit_of(enemy_, unit_enum::GAME_OBJ, game_obj_enum::DEFENSE_CUBE, 0.0f, -2, 2);
  const int32_t tower = root->tower_id();
  ns_unit::unit* cube0 = unit_of(enemy_, unit_enum::GAME_OBJ, game_obj_enum::DEFENSE_CUBE, 0.0f, tower, 0);
  ns_unit::unit* cube1 = unit_of(enemy_, unit_enum::GAME_OBJ, game_obj_enum::DEFENSE_CUBE, 0.0f, tower, 1);
  ns_unit::unit* top = unit_of(enemy_, unit_enum::MONSTER, 50, 0.0f, tower, 3);
  // Marks the three cubes before placement; the monster on top stays a plain unit.
  for (auto* cube : {root, cube0, cube1}) static_cast<test_support::test_unit_kind*>(cube)->is_cube_ = true;
  // One call with the root places all four units.
  ASSERT_TRUE(util_pos_cpu::refresh_pos_tower(enemy_, root, 4, 4));
  const float y0 = cube0->y();
  EXPECT_FLOAT_EQ(cube1->y(), y0 + 0.5f);
  EXPECT_FLOAT_EQ(root->y(), y0 + 1.0f);
  // Each cube floor adds 0.5, and the monster on floor 3 stands 0.1 higher than a cube would, at
  // 1.5 + 0.1.
  EXPECT_FLOAT_EQ(top->y(), y0 + 1.6f);
  for (auto* each : {cube1, root, top}) {
    EXPECT_FLOAT_EQ(each->x(), cube0->x());
    EXPECT_FLOAT_EQ(each->z(), cube0->z());
  }
  EXPECT_LE(cube0->x(), enemy_.anchor_.crystal_x_);
}

TEST_F(unit_pos_test, heroes_stand_on_the_party_grid_lifted_in_pvp) {
  // A defending side puts the grid's base on the crystal, which the x check below counts on.
  my_.battle_type_ = DEFENSE;
  struct row {
    int32_t slot;
    bool sky;
    float stage_y, pvp_y;
  };
  // In PvP the ground rows rise by 0.5 and are then cut at 0.6, so the whole top row ends level:
  // 0.95, 0.85 and 0.9 all become 0.6. Slot 3 goes from -0.65 to -0.15 uncut, and sky units keep
  // their y.
  const row rows[] = {{0, false, 0.45f, 0.6f}, {1, false, 0.35f, 0.6f}, {2, false, 0.4f, 0.6f},
                      {3, false, -0.65f, -0.15f}, {7, false, -1.85f, -1.35f}, {8, false, -1.8f, -1.3f},
                      {0, true, 2.85f, 2.85f}, {4, true, 2.1f, 2.1f}, {6, true, 1.55f, 1.55f}};
  for (const int scene : {scene_enum::GAME, scene_enum::PVP_BASIC}) {
    // The lift is read from the loaded scene, so passing the scene as an argument would not be
    // enough.
    ns_scene::scene_mgr::instance()->reset_scene(scene);
    for (const row& each : rows) {
      ns_unit::unit* hero = unit_of(my_, unit_enum::HERO, 200 + each.slot);
      if (each.sky) hero->data()->set_pos_type(ns_unit::unit_enum::pos_type::SKY);
      my_.slots_[hero->index()] = each.slot;
      ASSERT_TRUE(util_pos_pvp::refresh_pos_unit(my_, hero, 1, 1, scene));
      const float column = static_cast<float>(each.slot % 3 + 1);
      // Columns are 2 apart, counted from 1: slot 7 is in column 7 % 3 + 1 = 2 and stands 4 from
      // the crystal.
      EXPECT_FLOAT_EQ(hero->x(), my_.anchor_.crystal_x_ + 2.0f * column) << "slot " << each.slot;
      EXPECT_FLOAT_EQ(hero->y(), scene == scene_enum::GAME ? each.stage_y : each.pvp_y)
          << "slot " << each.slot << " scene " << scene;
    }
  }
  ns_unit::unit* unplaced = unit_of(my_, unit_enum::HERO, 299);
  // Index 299 was never given a slot, so the hero is refused.
  EXPECT_FALSE(util_pos_pvp::refresh_pos_unit(my_, unplaced, 1, 1, scene_enum::GAME));
}

TEST_F(unit_pos_test, soldiers_stand_around_their_hero_mirrored_on_the_enemy_side) {
  using pos = ns_soldier_equip::soldier_equip_enum::pos_type;
  std::map<const ns_unit::unit*, int> positions;
  // Keyed by unit, because all the soldiers share index 400.
  team_make_links::instance().soldier_pos_type = [&](const ns_unit::unit* in_unit) { return positions[in_unit]; };
  struct row {
    int pos;
    float my_dx, enemy_dx, my_dy, enemy_dy;  // dx: -1 left point, 0 centre, +1 right point
  };
  // The y offsets are 0.3 per row, less 0.01 on the left and plus 0.01 on the right. RIGHT_BTM
  // gives -0.3 + 0.01 = -0.29 on my side; mirrored to the left it gives -0.31.
  const row rows[] = {{pos::LEFT_TOP, -1, 1, 0.29f, 0.31f}, {pos::CENTER_TOP, 0, 0, 0.3f, 0.3f},
                      {pos::RIGHT_MID, 1, -1, 0.01f, -0.01f}, {pos::CENTER_BTM, 0, 0, -0.3f, -0.3f},
                      {pos::RIGHT_BTM, 1, -1, -0.29f, -0.31f}};
  for (fake_side* side : {&my_, &enemy_}) {
    ns_unit::unit* hero = unit_of(*side, unit_enum::HERO, 300);
    hero->set_x(2.0f);
    // At -1 the outer rows reach -0.69 and -1.31, inside the ground band, so the clamp cannot hide
    // a wrong offset.
    hero->set_y(-1.0f);
    std::vector<ns_unit::unit*> soldiers;
    for (const row& each : rows) {
      // The maker id ties the soldier to this hero; the layout finds its soldiers by it.
      soldiers.push_back(unit_of(*side, unit_enum::SOLDIER, 400, 1.0f, -1, -1, hero->id()));
      positions[soldiers.back()] = each.pos;
    }
    util_pos_pvp::refresh_pos_soldier(*side, hero);
    const bool is_enemy = side == &enemy_;
    for (size_t i = 0; i < soldiers.size(); ++i) {
      const float dx = is_enemy ? rows[i].enemy_dx : rows[i].my_dx;
      const float w = soldiers[i]->width_half();
      const float x = dx < 0 ? hero->left() - w - 0.2f : dx > 0 ? hero->right() + w + 0.2f : hero->x();
      EXPECT_FLOAT_EQ(soldiers[i]->x(), x) << "pos " << rows[i].pos << " enemy " << is_enemy;
      // A tolerance, since the expected y is summed in another order than the placed one.
      EXPECT_NEAR(soldiers[i]->y(), -1.0f + (is_enemy ? rows[i].enemy_dy : rows[i].my_dy), 1e-5f);
    }
  }
}

}  // namespace
}  // namespace ns_team::testing_support
