/*
 * Pins down the sizes derived by the rectangle types, then the overlap and containment rules. Many
 * cases sit on or just beside an edge, where strict and inclusive comparisons give different
 * answers.
 */
#include "frame/util_collision.h"

#include <gtest/gtest.h>

#include "frame/rect.h"

namespace {

TEST(rect, width_height_and_centre_do_not_depend_on_edge_order) {
  // Arguments run left, right, top, bottom: the width is |4 - 10| = 6, the height |-2 - 6| = 8 and
  // the centre (7, 2).
  const ns_rect::rect r(10.0f, 4.0f, -2.0f, 6.0f);  // right of left, top below bottom
  EXPECT_FLOAT_EQ(r.width(), 6.0f);
  EXPECT_FLOAT_EQ(r.height(), 8.0f);
  EXPECT_FLOAT_EQ(r.center_x(), 7.0f);
  EXPECT_FLOAT_EQ(r.center_y(), 2.0f);
}

TEST(rect, sized_rectangles_keep_their_halves_and_row_col_starts_empty) {
  // The centre is (1, 2) and the size 4 by 3; widening to 5 must move the half width to 2.5 and
  // leave the top at 3.5.
  ns_rect::rect_center c(1.0f, 2.0f, 4.0f, 3.0f);
  c.set_width(5.0f);
  EXPECT_FLOAT_EQ(c.width_half(), 2.5f);
  EXPECT_FLOAT_EQ(c.top(), 2.0f + 1.5f);
  ns_rect::rect_xy xy(0.0f, 0.0f, 2.0f, 8.0f);
  // Changing the height from 8 to 1 must leave the half width at 2 / 2 = 1.
  xy.set_height(1.0f);
  EXPECT_FLOAT_EQ(xy.width_half(), 1.0f);
  EXPECT_FLOAT_EQ(xy.height_half(), 0.5f);
  EXPECT_EQ(ns_rect::rect_row_col(), ns_rect::rect_row_col(-1, -1));
}

struct overlap_case {
  const char* name;
  ns_rect::rect other;
  bool expected;
};

TEST(util_collision, rectangles_overlap_only_when_each_span_begins_before_the_other_ends) {
  // The base runs from 0 to 2 on both axes, so a neighbour that starts at 2 or ends at 0 only
  // touches it.
  const ns_rect::rect base(0.0f, 2.0f, 2.0f, 0.0f);
  const overlap_case cases[] = {
      {"inside", {0.5f, 1.5f, 1.5f, 0.5f}, true},
      {"crossing the right edge", {1.0f, 3.0f, 1.0f, 0.5f}, true},
      {"crossing the top edge", {0.5f, 1.0f, 3.0f, 1.9f}, true},
      {"touching on the right", {2.0f, 3.0f, 2.0f, 0.0f}, false},
      {"touching on the left", {-1.0f, 0.0f, 2.0f, 0.0f}, false},
      {"touching on top", {0.0f, 2.0f, 3.0f, 2.0f}, false},
      {"touching below", {0.0f, 2.0f, 0.0f, -1.0f}, false},
      {"touching at a corner", {2.0f, 3.0f, 3.0f, 2.0f}, false},
      {"apart", {5.0f, 6.0f, 2.0f, 0.0f}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(util_collision::is_collision_rect(&base, &c.other), c.expected) << c.name;
    // Overlap is symmetric, so swapping the arguments must not change the answer.
    EXPECT_EQ(util_collision::is_collision_rect(&c.other, &base), c.expected) << c.name << " (swapped)";
  }
  EXPECT_FALSE(util_collision::is_collision_rect(nullptr, &base));
  EXPECT_FALSE(util_collision::is_collision_rect(&base, nullptr));
}

TEST(util_collision, spans_that_touch_do_not_overlap) {
  EXPECT_FALSE(util_collision::is_collision_horizontal(0.0f, 1.0f, 1.0f, 2.0f));
  // Reaching 0.01 past the shared edge turns a touch into an overlap.
  EXPECT_TRUE(util_collision::is_collision_horizontal(0.0f, 1.01f, 1.0f, 2.0f));
  EXPECT_FALSE(util_collision::is_collision_vertical(1.0f, 0.0f, 2.0f, 1.0f));
  EXPECT_TRUE(util_collision::is_collision_vertical(1.01f, 0.0f, 2.0f, 1.0f));
}

TEST(util_collision, a_point_on_an_edge_is_inside) {
  const ns_rect::rect r(0.0f, 2.0f, 2.0f, 0.0f);
  // The z of 99 shows that depth plays no part.
  EXPECT_TRUE(util_collision::is_inside({2.0f, 1.0f, 99.0f}, &r));
  EXPECT_TRUE(util_collision::is_inside({0.0f, 0.0f, 0.0f}, &r));
  EXPECT_FALSE(util_collision::is_inside({2.001f, 1.0f, 0.0f}, &r));
  EXPECT_FALSE(util_collision::is_inside({1.0f, 1.0f, 0.0f}, nullptr));
}

}  // namespace
