/*
 * Checks both geometry helpers against hand-computed numbers. The util_transform tests cover the
 * preset table and the viewport conversion, building an engine app just where a camera is needed.
 * The util_rect_transform tests share a fixture with a three-level tree of rectangles, whose
 * nested sizes make each level's share visible in the expected sums.
 */
#include "frame/util_transform.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_camera.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "frame/util_rect_transform.h"

namespace {

using anchor = logic::enums::ANCHOR_PRESET;

struct anchor_case {
  anchor::value preset;
  engine::vec2 expected;
};

// NONE and END stand for values outside the table, which must give the zero point instead of
// reading past it.
TEST(util_transform, each_preset_names_its_point_of_the_rectangle) {
  // Centre (2, 3), half width 1, half height 0.5.
  const anchor_case cases[] = {
      {anchor::LEFT_TOP, {1.0f, 3.5f}},     {anchor::LEFT_MIDDLE, {1.0f, 3.0f}},
      {anchor::LEFT_BOTTOM, {1.0f, 2.5f}},  {anchor::CENTER_TOP, {2.0f, 3.5f}},
      {anchor::CENTER_MIDDLE, {2.0f, 3.0f}}, {anchor::CENTER_BOTTOM, {2.0f, 2.5f}},
      {anchor::RIGHT_TOP, {3.0f, 3.5f}},    {anchor::RIGHT_MIDDLE, {3.0f, 3.0f}},
      {anchor::RIGHT_BOTTOM, {3.0f, 2.5f}}, {anchor::NONE, {0.0f, 0.0f}},
      {anchor::END, {0.0f, 0.0f}},
  };
  const util_transform& u = util_transform::instance();
  for (const auto& c : cases) {
    // The preset is streamed into the message because every case fails on the same line otherwise.
    EXPECT_EQ(u.calc_pos(c.preset, 2.0f, 3.0f, 1.0f, 0.5f), c.expected) << c.preset;
    const engine::vec2 a = u.calc_anchor(c.preset, 2.0f, 3.0f, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(a.x, -c.expected.x) << c.preset;
    EXPECT_FLOAT_EQ(a.y, -c.expected.y) << c.preset;
  }
}

TEST(util_transform, viewport_points_go_through_the_main_camera) {
  // This has to run before the app below is created, as it covers the branch without a main
  // camera.
  EXPECT_EQ(util_transform::instance().find_world_pos(0.5f, 0.5f), engine::vec2{});  // no app, no camera
  engine::app app;
  engine::set_screen_size({1600.0f, 1000.0f});
  engine::game_object* cam = engine::create_object("camera");
  cam->set_tag(engine::camera::MAIN_TAG);
  cam->add_component<engine::camera>();
  cam->set_position({3.0f, 1.0f, 0.0f});
  // The viewport corner is pixel (1600, 1000), 800 by 500 pixels from the screen's centre. The
  // expected 8 by 5 units correspond to 100 pixels per unit, added to the camera's own position.
  const engine::vec2 corner = util_transform::instance().find_world_pos(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(corner.x, 3.0f + 8.0f);
  EXPECT_FLOAT_EQ(corner.y, 1.0f + 5.0f);
}

// Builds root (800 by 600), panel (200 by 100) and item (50 by 20), each the parent of the next.
// The app is a member, so it exists before the constructor body creates objects; the rectangle
// pointers are plain observers that the fixture does not delete.
class util_rect_transform_test : public ::testing::Test {
 protected:
  util_rect_transform_test() {
    root_ = engine::create_object("root")->add_component<engine::rect_transform>();
    root_->set_size({800.0f, 600.0f});
    panel_ = make("panel", root_->owner(), {200.0f, 100.0f});
    item_ = make("item", panel_->owner(), {50.0f, 20.0f});
  }
  engine::rect_transform* make(const char* in_name, engine::game_object* in_parent, engine::vec2 in_size) {
    auto* rt = engine::create_object(in_name, in_parent)->add_component<engine::rect_transform>();
    rt->set_size(in_size);
    return rt;
  }

  engine::app app_;
  engine::rect_transform* root_ = nullptr;
  engine::rect_transform* panel_ = nullptr;
  engine::rect_transform* item_ = nullptr;
  const util_rect_transform& u_ = util_rect_transform::instance();
};

TEST_F(util_rect_transform_test, anchored_position_by_scale_refuses_a_scale_of_zero) {
  item_->set_anchored_position({10.0f, 8.0f});
  EXPECT_EQ(u_.calc_pos_anchored(item_, {2.0f, 4.0f}), (engine::vec2{5.0f, 2.0f}));
  // One zero component is enough to give zero for both, although y could have been divided.
  EXPECT_EQ(u_.calc_pos_anchored(item_, {0.0f, 1.0f}), engine::vec2{});
  EXPECT_EQ(u_.calc_pos_anchored(nullptr), engine::vec2{});
}

TEST_F(util_rect_transform_test, position_using_root_sums_the_chain_and_leaves_it_unchanged) {
  panel_->set_anchored_position({100.0f, 50.0f});
  item_->set_anchored_position({10.0f, -5.0f});
  // The x scale doubles the item's width to 100, so the pivot check below also shows that the
  // local scale is counted.
  item_->owner()->set_local_scale({2.0f, 1.0f, 1.0f});
  // Under centre anchors and pivots the place is the sum of the anchored
  // positions; a bottom-left pivot moves it by half of each (scaled) size.
  EXPECT_EQ(u_.calc_pos_using_root(item_, {0.5f, 0.5f}, anchor::CENTER_MIDDLE), (engine::vec2{110.0f, 45.0f}));
  // Half of the item's scaled size is (50, 10) and half of the panel's is (100, 50), so (110, 45)
  // becomes (-40, -15).
  EXPECT_EQ(u_.calc_pos_using_root(item_, {0.0f, 0.0f}, anchor::CENTER_MIDDLE),
            (engine::vec2{110.0f - 50.0f - 100.0f, 45.0f - 10.0f - 50.0f}));
  // Bottom-left anchors measure from the parents' bottom-left corners.
  EXPECT_EQ(u_.calc_pos_using_root(item_, {0.5f, 0.5f}, anchor::LEFT_BOTTOM),
            (engine::vec2{10.0f + 100.0f + 100.0f + 400.0f, -5.0f + 50.0f + 50.0f + 300.0f}));
  // The walk rewrites anchors and positions while it measures, so both are read again to prove
  // they were restored.
  EXPECT_EQ(item_->anchored_position(), (engine::vec2{10.0f, -5.0f}));
  EXPECT_EQ(item_->anchor_min(), (engine::vec2{0.5f, 0.5f}));
}

TEST_F(util_rect_transform_test, edge_offsets_move_one_edge_and_keep_the_other) {
  // Anchors on the panel's opposite corners make the size delta a difference from the panel's
  // size, so zero means equally large.
  item_->set_anchor_min({0.0f, 0.0f});
  item_->set_anchor_max({1.0f, 1.0f});
  item_->set_size_delta({0.0f, 0.0f});
  item_->set_anchored_position({0.0f, 0.0f});  // fills the panel
  // Each call starts from what the previous one left. Vertically, top 5 gives position -2.5 and
  // size delta -5; bottom 15 then gives position 5 and size delta -20, with the top offset still
  // -5.
  ASSERT_EQ(u_.set_left(item_, 10.0f), 1);
  ASSERT_EQ(u_.set_right(item_, 20.0f), 1);
  ASSERT_EQ(u_.set_top(item_, 5.0f), 1);
  ASSERT_EQ(u_.set_bottom(item_, 15.0f), 1);
  const engine::ui_rect r = item_->rect();
  // The insets on opposite sides add up: 10 + 20 in width, 5 + 15 in height.
  EXPECT_FLOAT_EQ(r.width, 200.0f - 30.0f);
  EXPECT_FLOAT_EQ(r.height, 100.0f - 20.0f);
  const auto corners = u_.get_corner_world_pos(item_);
  ASSERT_TRUE(corners.has_value());
  // The panel spans -100..100 by -50..50 around the root's centre.
  EXPECT_FLOAT_EQ((*corners)[0].x, -100.0f + 10.0f);
  EXPECT_FLOAT_EQ((*corners)[0].y, -50.0f + 15.0f);
  // Corner 2 is the top right, so its insets are subtracted; with corner 0 it pins all four edges.
  EXPECT_FLOAT_EQ((*corners)[2].x, 100.0f - 20.0f);
  EXPECT_FLOAT_EQ((*corners)[2].y, 50.0f - 5.0f);
  EXPECT_EQ(u_.set_left(nullptr, 1.0f), 0);
  EXPECT_FALSE(u_.get_corner_world_pos(nullptr).has_value());
}

}  // namespace
