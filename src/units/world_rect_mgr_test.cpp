/*
 * Checks the battlefield grid against small scenes built from real colliders: cell counts,
 * clamping at the edges, index conversion and the answers without a field. The grid is one shared
 * instance, so the fixture resets it around each test and make_field must run before init.
 */
#include "units/world_rect_mgr.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/physics.h"

namespace logic {
namespace {

// A battlefield of the given size centred on the origin, with an appear rectangle.
class world_rect_test : public ::testing::Test {
 protected:
  // Without the reset, did_init_ left true by an earlier test would make the next init return
  // false.
  world_rect_test() { world_rect_mgr::instance().reset_to_defaults(); }
  ~world_rect_test() override { world_rect_mgr::instance().reset_to_defaults(); }
  void make_field(float in_width, float in_height) {
    engine::game_object* root = engine::create_object("field");
    root->set_tag("field_root");
    root->add_component<engine::box_collider>()->set_size({in_width, in_height, 1.0f});
    // The child's name must be "appear_rect", since set_rect looks it up by that name under the
    // tagged root.
    engine::game_object* appear = engine::create_object("appear_rect", root);
    appear->add_component<engine::box_collider>()->set_size({4.0f, 2.0f, 1.0f});
  }
  engine::app app_;
  world_rect_mgr& grid = world_rect_mgr::instance();
};

TEST_F(world_rect_test, counts_from_the_colliders) {
  make_field(20.0f, 6.0f);
  ASSERT_TRUE(grid.init());
  // 20 columns by 6 rows make 120 cells; 10 by 3 make 30 big ones.
  EXPECT_EQ(grid.max_index(), 120);
  EXPECT_EQ(grid.max_index_big(), 30);
  // The appear rectangle is 4 wide and centred on 0, so its left edge is at -2.
  EXPECT_FLOAT_EQ(grid.unit_appear_rect_pos_left(), -2.0f);
  EXPECT_FALSE(grid.init());  // already read
}

TEST_F(world_rect_test, a_partial_cell_counts) {
  make_field(20.5f, 6.0f);
  ASSERT_TRUE(grid.init());
  EXPECT_EQ(grid.max_col(), 21);
  EXPECT_EQ(grid.max_col_big(), 11);
}

TEST_F(world_rect_test, positions_and_indices) {
  make_field(20.0f, 6.0f);  // x -10..10, y -3..3
  ASSERT_TRUE(grid.init());
  // 25 / 20 is row 1 and 25 % 20 is column 5; halved and floored they are big row 0, column 2.
  const auto rc = grid.get_row_col(25);
  ASSERT_TRUE(rc);
  EXPECT_EQ(rc->row(), 1);
  EXPECT_EQ(rc->col(), 5);
  EXPECT_EQ(grid.get_index_big_using_normal_rect(&*rc), 2);
  EXPECT_EQ(grid.get_index(0, grid.max_col()), -1);
  EXPECT_EQ(grid.get_row(10.0f), 0);
  // Clamped to y = -3, which lies 6 below the top; the cap turns that 6 into the last row, 5.
  EXPECT_EQ(grid.get_row(-10.0f), 5);
  EXPECT_EQ(grid.get_col(-50.0f), 0);
  EXPECT_EQ(grid.get_col(10.0f), 19);  // the right edge is in the last column
  // An int argument picks the overload that takes an index; 120 is one past the last.
  EXPECT_EQ(grid.get_col(120), -1);
}

TEST_F(world_rect_test, without_the_scene_nothing_is_valid) {
  EXPECT_FALSE(grid.init());
  EXPECT_TRUE(grid.re_init());
  EXPECT_FALSE(grid.did_init());
  EXPECT_EQ(grid.get_col(0), -1);
  EXPECT_FALSE(grid.get_row_col(0));
  engine::create_object("field")->set_tag("field_root");  // no collider
  EXPECT_FALSE(grid.set_rect());
}

}  // namespace
}  // namespace logic
