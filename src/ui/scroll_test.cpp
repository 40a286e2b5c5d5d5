/*
 * Drives the drag, follow, screen edge and UI scroll components through fed input and stepped
 * frames, in a small battle scene. The fixture builds the camera, field and HUD button, points the
 * popup and tutorial links at its own flags and counts the manual start and end events. Each test
 * adds the component it needs, feeds a pointer or calls it directly, and compares positions with
 * values worked out from the scene's sizes. The managers and links are shared between tests, so
 * the destructor puts them back.
 */
#include "ui/scroll.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/time_updater.h"
#include "ui/scroll_auto.h"
#include "ui/scroll_border.h"
#include "frame/conf.h"
#include "ui/scroll_links.h"
#include "ui/scroll_ui.h"
#include "ui/ui_input_links.h"

namespace ns_scroll {
namespace {

using engine::key_code;
using engine::vec2;
namespace input = engine::input;

constexpr float FRAME = 1.0f / 60.0f;
// 1600 x 1000 pixels, camera size 5: the view is 16 x 10 world units.
constexpr vec2 SCREEN{1600.0f, 1000.0f};
constexpr vec2 CENTRE{800.0f, 500.0f};

// A battle scene on the PC build: a 40-unit battlefield from -20 to 20, its
// camera, a HUD button at the screen's left edge over the field,
// manual-scroll events counted.
class battle_scroll : public ::testing::Test {
 protected:
  battle_scroll() {
    // Set before the scroll component is made, since its half width comes from the camera's
    // aspect, here 1.6.
    engine::set_screen_size(SCREEN);
    engine::create_object("time")->add_component<time_updater>();
    camera_obj_ = engine::create_object("camera");
    camera_ = camera_obj_->add_component<engine::camera>();
    camera_obj_->set_position({0.0f, 0.0f, -10.0f});
    engine::game_object* field = engine::create_object("battlefield");
    field_ = field->add_component<engine::box_collider>();
    field_->set_size({40.0f, 6.0f, 1.0f});  // y from -3 to 3
    make_hud_button();
    auto& links = ns_ui::input_links::instance();
    // The links read the flags at each call, so a test can open a popup or start a tutorial
    // between two frames.
    links.is_popup_show_anything = [this] { return popup_; };
    links.is_tutorial_playing = [this] { return tutorial_; };
    start_sub_ = battle_mgr::instance().event_scroll_manual_start.connect([this] { ++starts_; });
    end_sub_ = battle_mgr::instance().event_scroll_manual_end.connect([this] { ++ends_; });
    // Dragging and following both need a running battle.
    game_info_mgr::instance().battle_start();
  }
  ~battle_scroll() override {
    game_info_mgr::instance().battle_end();
    // The link functions capture this fixture, so they must be gone before it is.
    ns_ui::input_links::instance().reset_to_defaults();
    scroll_links::instance().reset_to_defaults();
    // Fed input would otherwise carry over, and a button left down would look held to the next
    // test.
    input::feed_clear();
  }

  void make_hud_button() {
    engine::game_object* canvas = engine::create_object("hud");
    canvas->add_component<engine::rect_transform>();
    canvas->add_component<engine::canvas>();
    canvas->add_component<engine::graphic_raycaster>();
    engine::game_object* button = engine::create_object("button", canvas);
    // Anchored and pivoted at the middle of the left edge, the button covers x 0 to 100 and y 450
    // to 550 on the screen.
    auto* rt = button->add_component<engine::rect_transform>();
    rt->set_anchor_min({0.0f, 0.5f});
    rt->set_anchor_max({0.0f, 0.5f});
    rt->set_pivot({0.0f, 0.5f});
    rt->set_size({100.0f, 100.0f});
    rt->set_anchored_position({0.0f, 0.0f});
    // Gives the raycaster a graphic to hit.
    button->add_component<engine::image>();
  }
  // Left to the tests, so those for the follow and the screen edge run without a drag component
  // clamping or reacting to the pointer.
  scroll* make_scroll() { return engine::create_object("scroll")->add_component<scroll>(field_, camera_); }

  void step(int in_frames = 1) {
    for (int i = 0; i < in_frames; ++i) app_.step(FRAME);
  }
  // Input is fed before the frame is stepped, so the components see the press in that same frame.
  void press(vec2 in_at) {
    input::feed_pointer(in_at);
    input::feed_key(key_code::mouse0, true);
    step();
  }
  void move_to(vec2 in_at) {
    input::feed_pointer(in_at);
    step();
  }
  void release() {
    input::feed_key(key_code::mouse0, false);
    step();
  }
  float camera_x() const { return camera_obj_->position().x; }

  // Declared first and so destroyed last: the subscriptions below end while the app still exists.
  engine::app app_;
  engine::game_object* camera_obj_ = nullptr;
  engine::camera* camera_ = nullptr;
  engine::box_collider* field_ = nullptr;
  bool popup_ = false;
  bool tutorial_ = false;
  int starts_ = 0;
  int ends_ = 0;
  subscription start_sub_;
  subscription end_sub_;
};

TEST_F(battle_scroll, the_camera_starts_at_the_left_end_inside_the_field_bounds) {
  scroll* s = make_scroll();
  // The field is 40 wide around 0, which gives -20 and 20. Half the view is 1.6 * 5 = 8, so the
  // left end is -20 + 8 = -12.
  EXPECT_FLOAT_EQ(s->bound_left(), -20.0f);
  EXPECT_FLOAT_EQ(s->bound_right(), 20.0f);
  EXPECT_FLOAT_EQ(s->camera_width_half(), 8.0f);
  EXPECT_FLOAT_EQ(s->move_left(), -12.0f);
  EXPECT_FLOAT_EQ(camera_x(), -12.0f);
  // Dragging right at the left end moves nothing.
  press(CENTRE);
  // At 0.02 a pixel this asks for 4 units to the left, to -16, and the clamp brings the camera
  // back to -12.
  move_to({CENTRE.x + 200.0f, CENTRE.y});
  EXPECT_FLOAT_EQ(camera_x(), -12.0f);
}

TEST_F(battle_scroll, a_dragged_pixel_moves_the_camera_by_the_build_factor) {
  const float per_pixel = conf::is_mobile ? 0.009f : 0.02f;
  scroll* s = make_scroll();
  EXPECT_FLOAT_EQ(s->move_offset(), per_pixel);
  press(CENTRE);
  move_to({CENTRE.x - 100.0f, CENTRE.y});  // finger left, camera right
  // At 0.02 a pixel, 100 pixels make 2 units, from -12 to -10.
  EXPECT_NEAR(camera_x(), -12.0f + 100.0f * per_pixel, 1e-4f);
  // Read before the release, which sets the state back to UP.
  EXPECT_EQ(s->state(), mouse_state::DRAG);
  release();
  EXPECT_EQ(starts_, 1);
  EXPECT_EQ(ends_, 1);
}

TEST_F(battle_scroll, the_camera_is_clamped_to_the_right_bound) {
  scroll* s = make_scroll();
  press({1500.0f, CENTRE.y});
  move_to({0.0f, CENTRE.y});  // 1500 px at 0.02: 30 units wanted, 24 allowed
  // -12 + 30 would be 18, but the right end is 20 - 8 = 12.
  EXPECT_FLOAT_EQ(camera_x(), 12.0f);
  s->set_bound_right(-30.0f);  // below the left bound: ignored
  EXPECT_FLOAT_EQ(s->bound_right(), 20.0f);
  // The ignored value left the bound at the collider's own, so there is nothing to reset.
  EXPECT_FALSE(s->reset_bound_right());
  s->set_bound_right(10.0f);
  // Setting the bound did not move the camera; this clamp does, to 10 - 8 = 2.
  EXPECT_TRUE(s->refresh_pos());
  EXPECT_FLOAT_EQ(camera_x(), 2.0f);
  EXPECT_TRUE(s->reset_bound_right());
}

TEST_F(battle_scroll, a_press_on_the_hud_neither_drags_nor_reports) {
  make_scroll();
  press({50.0f, CENTRE.y});  // on the button
  // The pointer is now off the button and over the field with the mouse still down, yet the press
  // stays refused until its release.
  move_to({CENTRE.x - 400.0f, CENTRE.y});
  EXPECT_FLOAT_EQ(camera_x(), -12.0f);
  release();
  EXPECT_EQ(starts_, 0);
  EXPECT_EQ(ends_, 0);
}

TEST_F(battle_scroll, a_press_in_the_sky_starts_dragging_once_it_reaches_the_field) {
  make_scroll();
  // A thousand pixels show 10 units, so 400 pixels above the centre are 4 units up, while the
  // field ends at 3.
  press({CENTRE.x, 900.0f});  // 4 units up: above the field
  EXPECT_EQ(starts_, 0);
  // Now 2 units up and on the field, so the waiting press begins here and takes this x as its
  // start.
  move_to({CENTRE.x, 700.0f});
  EXPECT_EQ(starts_, 1);
  move_to({CENTRE.x - 100.0f, 700.0f});
  // Only the 100 pixels after the start count: 2 units, from -12 to -10.
  EXPECT_NEAR(camera_x(), -10.0f, 1e-4f);
}

TEST_F(battle_scroll, drag_input_is_ignored_while_a_tutorial_runs_or_a_popup_shows) {
  make_scroll();
  tutorial_ = true;
  press(CENTRE);
  move_to({CENTRE.x - 100.0f, CENTRE.y});
  EXPECT_FLOAT_EQ(camera_x(), -12.0f);
  EXPECT_EQ(starts_, 0);
  // Let go while the tutorial still runs, so no held button is left to start a drag when it ends.
  release();
  tutorial_ = false;
  // The tutorial stops update before the press is looked at; the popup is met inside press, which
  // refuses it as a press on UI.
  popup_ = true;
  press(CENTRE);
  move_to({CENTRE.x - 100.0f, CENTRE.y});
  release();
  EXPECT_FLOAT_EQ(camera_x(), -12.0f);
  EXPECT_EQ(starts_ + ends_, 0);
}

TEST_F(battle_scroll, the_follow_has_a_dead_zone_and_pauses_while_dragging) {
  // Inside the standing margin of 1.3, so the camera at 0 must not start.
  float unit_x = 1.2f;
  scroll_links::instance().auto_scroll_target_x = [&unit_x](float& out_x) {
    out_x = unit_x;
    return true;
  };
  camera_obj_->set_position({0.0f, 0.0f, -10.0f});
  // The negative speed checks that waking takes its absolute value.
  scroll_auto* follow = camera_obj_->add_component<scroll_auto>(camera_obj_, -1.0f);
  EXPECT_FLOAT_EQ(follow->vel(), 1.0f);
  step(5);
  EXPECT_FALSE(follow->is_moving());
  EXPECT_FLOAT_EQ(camera_x(), 0.0f);
  // Just past 1.3, so one frame is enough to start the follow.
  unit_x = 1.31f;
  step();
  EXPECT_TRUE(follow->is_moving());
  // The gap has to shrink by 0.31, which takes about 19 frames of 1/60 unit, so 30 leave time to
  // stop.
  step(30);  // follows until within 1.0, at one unit a second
  EXPECT_FALSE(follow->is_moving());
  // The tolerance covers one step of about 0.017, by which the camera can pass the stopping point.
  EXPECT_NEAR(camera_x(), 0.31f, 0.02f);
  // A manual drag pauses the follow until its release.
  unit_x = -5.0f;
  // The event is raised directly, because the follow listens to it and not to the pointer.
  battle_mgr::instance().dispatch_scroll_manual_start();
  step(10);
  EXPECT_NEAR(camera_x(), 0.31f, 0.02f);
  battle_mgr::instance().dispatch_scroll_manual_end();
  step(10);
  // Ten frames to the left move about 0.17 units, well clear of the limit checked here.
  EXPECT_LT(camera_x(), 0.3f);
}

TEST_F(battle_scroll, the_mouse_near_an_edge_moves_the_target_each_frame_until_a_button_is_held) {
  engine::game_object* target = engine::create_object("map");
  target->add_component<scroll_border>(target);
  // One pixel past the default left border of 150.
  input::feed_pointer({149.0f, CENTRE.y});
  step(3);
  // Three frames at the default one unit each; the frame's duration plays no part.
  EXPECT_FLOAT_EQ(target->local_position().x, -3.0f);
  // Three moving frames still report a single start.
  EXPECT_EQ(starts_, 1);
  input::feed_key(key_code::mouse1, true);
  step(3);
  // The pointer is still in the border, but the held button stops the move and brings the first
  // end event.
  EXPECT_FLOAT_EQ(target->local_position().x, -3.0f);
  EXPECT_EQ(ends_, 1);
  input::feed_key(key_code::mouse1, false);
  // Past the right edge at 1450 and the top edge at 900, so one frame adds 1 to both x and y.
  input::feed_pointer({1500.0f, 950.0f});  // right and top: both axes
  step();
  EXPECT_EQ(target->local_position(), (engine::vec3{-2.0f, 1.0f, 0.0f}));
  popup_ = true;  // an open popup stops it
  step();
  EXPECT_EQ(target->local_position(), (engine::vec3{-2.0f, 1.0f, 0.0f}));
  // The first end came from the held button, the second from the popup.
  EXPECT_EQ(ends_, 2);
}

// A map content of 800 x 600 under a 400 x 300 viewport, all centred.
TEST_F(battle_scroll, ui_content_stops_at_its_bounds_and_still_reports_the_move) {
  engine::game_object* root = engine::create_object("map canvas");
  root->add_component<engine::rect_transform>();
  root->add_component<engine::canvas>();
  root->add_component<engine::graphic_raycaster>();
  auto* view = engine::create_object("view", root)->add_component<engine::rect_transform>();
  view->set_size({400.0f, 300.0f});
  auto* content = engine::create_object("content", root)->add_component<engine::rect_transform>();
  auto* touch = engine::create_object("touch", content->owner())->add_component<engine::rect_transform>();
  touch->set_size({800.0f, 600.0f});
  scroll_ui* s = root->add_component<scroll_ui>(content, touch, view);
  int moves = 0;
  subscription move_sub = s->event_move.connect([&moves] { ++moves; });
  // The touch checker and the bound are read only after these frames have run.
  step(2);
  ASSERT_NE(s->touch_checker(), nullptr);
  // Half of what the touch rectangle has beyond the view: (800 - 400) / 2 = 200 sideways and (600
  // - 300) / 2 = 150 up and down.
  EXPECT_EQ(s->bound(), ns_rect::rect(-200.0f, 200.0f, 150.0f, -150.0f));
  // Stays within the bound, so the content takes the whole drag.
  s->onDrag({-150.0f, 100.0f});
  EXPECT_EQ(s->target_pos_anchored(), (vec2{-150.0f, 100.0f}));
  s->onDrag({-1000.0f, 1000.0f});
  EXPECT_EQ(s->target_pos_anchored(), (vec2{-200.0f, 150.0f}));
  s->onDrag({1000.0f, -1000.0f});
  EXPECT_EQ(s->target_pos_anchored(), (vec2{200.0f, -150.0f}));
  // The two drags cut short by the bound are reported as well.
  EXPECT_EQ(moves, 3);
  tutorial_ = true;
  // During a tutorial a drag neither moves the content nor raises the event.
  s->onDrag({-100.0f, 0.0f});
  EXPECT_EQ(s->target_pos_anchored(), (vec2{200.0f, -150.0f}));
  EXPECT_EQ(moves, 3);
}

// The bound keeps an 800 x 600 touch rectangle, placed at (40, -30) from its
// anchor, over a 400 x 300 view, whether everything is pinned by its top-left
// corner or centred: at each end of the bound the touch rectangle's edge
// meets the view's edge.
TEST_F(battle_scroll, ui_bound_keeps_the_touch_rectangle_over_the_view_for_any_pivots_and_zoom) {
  struct row {
    const char* geometry;
    vec2 anchor;  // anchors and pivot of the content and the touch rectangle
    float zoom;
    // Limits of the content's anchored position, as left, right, top and bottom.
    ns_rect::rect bound;
  };
  // Centred at zoom 1, the touch rectangle spans x -360 to 440 and the view -200 to 200. The
  // content can go right by 160 until the left edges meet and left by 240 until the right edges
  // do, which gives -240 and 160.
  constexpr vec2 TOP_LEFT{0.0f, 1.0f}, CENTRED{0.5f, 0.5f};
  // Top left: left -(a + d - vw), right -d, top -(vh + (e - b)), bottom -e
  // with a = 800 s, b = 600 s, d = 40 s, e = -30 s.
  const row rows[] = {
      {"top-left", TOP_LEFT, 1.0f, {-440.0f, -40.0f, 330.0f, 30.0f}},
      {"top-left", TOP_LEFT, 0.6f, {-104.0f, -24.0f, 78.0f, 18.0f}},
      {"centred", CENTRED, 1.0f, {-240.0f, 160.0f, 180.0f, -120.0f}},
      {"centred", CENTRED, 0.6f, {-64.0f, 16.0f, 48.0f, -12.0f}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.geometry) + " at zoom " + std::to_string(r.zoom));
    engine::game_object* root = engine::create_object("map canvas");
    root->add_component<engine::rect_transform>()->set_size({1000.0f, 800.0f});
    root->add_component<engine::canvas>();
    auto* view = engine::create_object("view", root)->add_component<engine::rect_transform>();
    view->set_size({400.0f, 300.0f});
    auto* content = engine::create_object("content", view->owner())->add_component<engine::rect_transform>();
    auto* touch = engine::create_object("touch", content->owner())->add_component<engine::rect_transform>();
    for (engine::rect_transform* rt : {content, touch}) {
      rt->set_anchor_min(r.anchor);
      rt->set_anchor_max(r.anchor);
      rt->set_pivot(r.anchor);
    }
    // As large as the view, so at zoom 1 and position zero the content covers it exactly under
    // either anchor.
    content->set_size({400.0f, 300.0f});
    content->set_anchored_position({0.0f, 0.0f});
    touch->set_size({800.0f, 600.0f});
    touch->set_anchored_position({40.0f, -30.0f});
    // The scale reaches the touch rectangle through its parent: at 0.6 it is 480 x 360, still
    // larger than the view, and its offset shrinks to (24, -18).
    content->owner()->set_local_scale({r.zoom, r.zoom, 1.0f});
    scroll_ui* s = root->add_component<scroll_ui>(content, touch, view);
    step(2);
    constexpr float NEAR = 0.01f;
    EXPECT_NEAR(s->bound().left(), r.bound.left(), NEAR);
    EXPECT_NEAR(s->bound().right(), r.bound.right(), NEAR);
    EXPECT_NEAR(s->bound().top(), r.bound.top(), NEAR);
    EXPECT_NEAR(s->bound().bottom(), r.bound.bottom(), NEAR);
    // World corners: bottom left, top left, top right, bottom right.
    const auto edges_meet = [&](int in_corner, bool in_x) {
      const float v = in_x ? view->world_corners()[in_corner].x : view->world_corners()[in_corner].y;
      const float t = in_x ? touch->world_corners()[in_corner].x : touch->world_corners()[in_corner].y;
      EXPECT_NEAR(v, t, NEAR) << "corner " << in_corner << (in_x ? " x" : " y");
    };
    // Far beyond any bound in the table, so the clamp decides where the content stops. Corner 2 is
    // the top right and corner 0 the bottom left, so the two together cover all four edges.
    s->move_scroll_pos_anchored(-5000.0f, -5000.0f);  // the content's right and top edges at the view's
    edges_meet(2, true);
    edges_meet(2, false);
    s->move_scroll_pos_anchored(10000.0f, 10000.0f);  // its left and bottom edges at the view's
    edges_meet(0, true);
    edges_meet(0, false);
    // Each row builds its own canvas, so this one is taken down before the next begins.
    engine::destroy(root);
    step();
  }
}

}  // namespace
}  // namespace ns_scroll
