/*
 * Checks the editor view's zoom limits, the wheel being ignored over the control panel, and the
 * geometry of a link line. The fixture builds a small canvas by hand; the wheel test feeds input
 * and steps the app, so the view's own update does the zooming.
 */
#include "tools/map_tool/map_view.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "tools/map_tool/line.h"
#include "world_map/map_mgr.h"

namespace ns_map_tool {
namespace {

// A 1000 x 500 screen: the view with its content, and a control panel over
// the right half.
class map_view_test : public ::testing::Test {
 protected:
  // The panel is 500 wide and centred 250 to the right of the middle, so it covers x from 500 to
  // 1000: a pointer at 200 misses it and one at 800 hits it. The scroll view is null, so these
  // tests also show that zooming works without one.
  void SetUp() override {
    engine::set_screen_size({1000.0f, 500.0f});
    engine::game_object* root = engine::create_object("root");
    root->add_component<engine::canvas>();
    root->add_component<engine::graphic_raycaster>();
    engine::game_object* content = engine::create_object("content", root);
    contents_ = content->add_component<engine::rect_transform>();
    control_ = engine::create_object("control", root);
    auto* rt = control_->add_component<engine::rect_transform>();
    rt->set_size_delta({500.0f, 500.0f});
    rt->set_anchored_position({250.0f, 0.0f});
    control_->add_component<engine::image>();
    view_ = engine::create_object("map", root)->add_component<map>();
    view_->set_info(contents_, control_, nullptr);
  }
  float zoom() const { return contents_->owner()->local_scale().x; }
  void set_zoom(float in_zoom) { contents_->owner()->set_local_scale({in_zoom, in_zoom, 1.0f}); }
  // The input has to be fed before the step, because the view's update reads it during that step.
  void wheel_at(engine::vec2 in_pos, float in_amount) {
    engine::input::feed_pointer(in_pos);
    engine::input::feed_wheel(in_amount);
    app_.step(0.016f);
  }

  engine::app app_;
  engine::rect_transform* contents_ = nullptr;
  engine::game_object* control_ = nullptr;
  map* view_ = nullptr;
};

TEST_F(map_view_test, zoom_stays_within_its_bounds) {
  struct zoom_case {
    float from, offset, to;
  };
  // 1.95 + 0.15 would give 2.1 and is cut to 2.0; 0.25 - 0.5 would be negative and ends at 0.2.
  for (const zoom_case& c : {zoom_case{1.95f, 0.15f, 2.0f}, zoom_case{2.0f, 0.1f, 2.0f}, zoom_case{0.25f, -0.5f, 0.2f},
                             zoom_case{1.0f, 0.0f, 1.0f}, zoom_case{1.0f, -0.25f, 0.75f}}) {
    set_zoom(c.from);
    view_->onZoom(c.offset);
    EXPECT_FLOAT_EQ(zoom(), c.to) << c.from << " + " << c.offset;
  }
  // Zooming changes x and y and must carry the z scale over.
  EXPECT_EQ(contents_->owner()->local_scale().z, 1.0f);
  set_zoom(1.0f);
  ::map::map_mgr::instance().dispatch_zoom(0.5f);  // the world map's zoom event reaches the view
  EXPECT_FLOAT_EQ(zoom(), 1.5f);
}

TEST_F(map_view_test, the_wheel_zooms_except_over_the_control_panel) {
  set_zoom(1.0f);
  wheel_at({200.0f, 250.0f}, 2.0f);  // two notches away from the player
  EXPECT_FLOAT_EQ(zoom(), 1.1f);
  // The pointer is now over the panel, so the same wheel amount leaves the 1.1 from the step
  // before.
  wheel_at({800.0f, 250.0f}, 2.0f);
  EXPECT_FLOAT_EQ(zoom(), 1.1f);
  EXPECT_TRUE(view_->is_mouse_in_control());
  // Back off the panel, 4 * 0.05 = 0.2 is taken from 1.1.
  wheel_at({200.0f, 250.0f}, -4.0f);
  EXPECT_FLOAT_EQ(zoom(), 0.9f);
  EXPECT_FALSE(view_->is_mouse_in_control());
}

TEST(map_tool_line, a_link_runs_from_the_source_and_stops_short_of_the_destination) {
  engine::app app;
  engine::rect_transform* rt = engine::create_object("line")->add_component<engine::rect_transform>();
  // The points are 100 apart and the drawn length is 80, so the link ends 20 before the
  // destination.
  ASSERT_EQ(line::draw(rt, {10.0f, 20.0f}, {110.0f, 20.0f}), 1);
  EXPECT_EQ(rt->anchored_position(), (engine::vec2{10.0f, 20.0f}));
  EXPECT_EQ(rt->size_delta(), (engine::vec2{80.0f, 20.0f}));
  EXPECT_FLOAT_EQ(rt->owner()->local_rotation(), 0.0f);
  line::draw(rt, {10.0f, 20.0f}, {10.0f, 220.0f});  // straight above
  EXPECT_FLOAT_EQ(rt->owner()->local_rotation(), 90.0f);
  EXPECT_EQ(line::draw(nullptr, {}, {}), 0);
}

}  // namespace
}  // namespace ns_map_tool
