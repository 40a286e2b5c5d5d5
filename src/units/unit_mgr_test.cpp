/*
 * Checks where the unit manager puts units and which unit it takes as the main one of a tower,
 * using a small battlefield built from colliders. The fixture creates the field, lets the world
 * rectangles read it, and only then makes a hero, whose height the tests change before asking for
 * a correction. The last test needs no field: it checks that the manager does not hand out a
 * parent object that has been destroyed.
 */
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "support/test_battle.h"
#include "units/unit_mgr.h"
#include "units/world_rect_mgr.h"

namespace {

using namespace ns_unit;
using test_support::test_battle;

// A 20 x 6 battlefield centred on the origin: its top is at y 3.
struct unit_mgr_place_test : ::testing::Test {
  // Declared first, so the engine exists before the battle and is destroyed after it.
  engine::app the_app;
  test_battle battle;
  test_support::test_unit_kind* made = nullptr;

  void SetUp() override {
    // The rectangles are shared by all tests, so values from an earlier field are cleared before
    // the new one is read.
    logic::world_rect_mgr::instance().reset_to_defaults();
    engine::game_object* field = engine::create_object("field");
    field->set_tag("field_root");
    field->add_component<engine::box_collider>()->set_size({20.0f, 6.0f, 1.0f});
    engine::create_object("appear_rect", field)->add_component<engine::box_collider>()->set_size({4.0f, 2.0f, 1.0f});
    // Comes after the objects are built, because the rectangles are taken from them. A failure
    // here ends the set-up, since no height could be judged without a field.
    ASSERT_TRUE(logic::world_rect_mgr::instance().init());
    made = test_battle::make_unit(test_battle::make_data(ns_team::team_enum::MY_TEAM, unit_enum::HERO, 1));
  }
  void TearDown() override { logic::world_rect_mgr::instance().reset_to_defaults(); }
};

// A unit above the top at 3 is set half a unit below it: 3.5 becomes 2.5. One at 2.9 is also above
// 2.5 but stays, because it has not passed the top. At the lower end -3 is raised to -2.
TEST_F(unit_mgr_place_test, keeps_the_unit_under_the_top_and_above_minus_two) {
  struct row {
    float y;
    float expect;
  };
  // The test kind has no body rectangle: its height is 0.
  for (const row& r : {row{3.5f, 2.5f}, row{2.9f, 2.9f}, row{-3.0f, -2.0f}, row{0.0f, 0.0f}}) {
    made->set_y(r.y);
    EXPECT_TRUE(unit_mgr::instance().check_exception_pos_y(made));
    EXPECT_FLOAT_EQ(made->y(), r.expect) << "from " << r.y;
  }
}

TEST_F(unit_mgr_place_test, the_upper_part_of_a_tower_and_no_unit_are_refused) {
  // Any tower id other than the unit's own marks it as an upper part, whose height is left to its
  // tower; id + 1 is enough for that.
  made->data()->tower_id_ = made->id() + 1;
  made->set_y(5.0f);
  EXPECT_FALSE(unit_mgr::instance().check_exception_pos_y(made));
  EXPECT_FLOAT_EQ(made->y(), 5.0f);
  made->data()->tower_id_ = made->id();  // the bottom is placed like any unit
  EXPECT_TRUE(unit_mgr::instance().check_exception_pos_y(made));
  EXPECT_FLOAT_EQ(made->y(), 2.5f);
  EXPECT_FALSE(unit_mgr::instance().check_exception_pos_y(nullptr));
}

TEST_F(unit_mgr_place_test, a_cube_above_its_tower_bottom_hands_its_hits_to_the_bottom) {
  test_support::test_unit_kind* bottom =
      test_battle::make_unit(test_battle::make_data(ns_team::team_enum::MY_TEAM, unit_enum::GAME_OBJ, 7));
  test_support::test_unit_kind* upper =
      test_battle::make_unit(test_battle::make_data(ns_team::team_enum::MY_TEAM, unit_enum::GAME_OBJ, 8));
  for (auto* cube : {bottom, upper}) {
    cube->is_cube_ = true;
    // Both cubes carry the bottom's id. This makes the first one its own bottom and the second one
    // a part above it.
    cube->data()->tower_id_ = bottom->id();
  }
  const unit_mgr& units = unit_mgr::instance();
  EXPECT_EQ(units.get_main_unit(upper), bottom);
  EXPECT_EQ(units.get_main_unit(bottom), bottom);
  upper->is_cube_ = false;  // only cubes stand for their tower
  EXPECT_EQ(units.get_main_unit(upper), upper);
  EXPECT_EQ(units.get_main_unit(nullptr), nullptr);
}

TEST(unit_mgr_parent, the_units_parent_reads_null_once_its_scene_object_is_gone) {
  engine::app the_app;
  engine::game_object* units = engine::create_object("units");
  unit_mgr::instance().set_parent_transform(units);
  EXPECT_EQ(unit_mgr::instance().parent_transform(), units);
  engine::destroy(units);
  // One step with no time passing lets the engine deal with the destroyed object before the parent
  // is read again.
  the_app.step(0.0f);
  EXPECT_EQ(unit_mgr::instance().parent_transform(), nullptr);
}

}  // namespace
