/*
 * Drives the raycast manager, the hold-to-repeat checker and the drag checker through simulated
 * frames and compares the events and states that result. The fixture builds a small scene of two
 * canvases and one target, and points the input links at flags that a test can flip. A test feeds
 * input and steps the app first, then calls update on its checker, which reads the input of that
 * frame. Checkers are not components here, so nothing happens in them until a test polls them.
 */
#include "ui/touch_checker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "frame/time_updater.h"
#include "ui/ui_input_links.h"
#include "ui/ui_raycast_mgr.h"

namespace ns_touch_checker {
namespace {

using engine::key_code;
using engine::vec2;
namespace input = engine::input;

// Frames of 1/64 s, so timers add up exactly.
constexpr float DT = 1.0f / 64.0f;
// A 1024 x 512 screen; the main camera (size 4) makes a pixel 1/64 world unit.
constexpr vec2 CENTRE{512.0f, 256.0f};

class touch_checkers : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::set_screen_size({1024.0f, 512.0f});
    engine::create_object("time")->add_component<time_updater>();
    engine::create_object("event_system")->add_component<engine::event_system>();
    engine::game_object* cam = engine::create_object("camera");
    cam->set_tag(engine::camera::MAIN_TAG);
    cam->add_component<engine::camera>()->set_orthographic_size(4.0f);
    list_canvas_ = make_canvas("list_canvas", "ui_btm");
    popup_canvas_ = make_canvas("popup_canvas", "popup");
    target_ = make_image(list_canvas_, "target", {0.0f, 0.0f}, 200.0f);
    auto& links = ns_ui::input_links::instance();
    // The walk begins at the object itself, so popup_root counts as inside the popup just as its
    // children do.
    links.is_in_popup = [](const engine::game_object* o) {
      for (; o; o = o->parent())
        if (o->name() == "popup_root") return true;
      return false;
    };
    links.is_popup_show_anything = [this] { return popup_showing_; };
    links.is_tutorial_playing = [this] { return tutorial_; };
    // The flag lives in a singleton that outlasts a test, so a drag left open by one test would
    // otherwise show up in the next.
    game_info_mgr::instance().set_is_scrolling(false);
    // The manager is shared between tests too, so it is reset once the canvases of this test
    // exist.
    ASSERT_TRUE(ns_raycast::ui_raycast_mgr::instance().reset());
  }
  // The links hold lambdas that capture this fixture. Putting the defaults back keeps them from
  // being called after the fixture is gone.
  void TearDown() override { ns_ui::input_links::instance().reset_to_defaults(); }

  static engine::game_object* make_canvas(const char* in_name, const char* in_layer) {
    engine::game_object* o = engine::create_object(in_name);
    o->add_component<engine::canvas>()->set_sorting_layer_name(in_layer);
    o->add_component<engine::graphic_raycaster>();
    return o;
  }
  static engine::game_object* make_image(engine::game_object* in_parent, const char* in_name, vec2 in_pos,
                                         float in_size) {
    engine::game_object* o = engine::create_object(in_name, in_parent);
    auto* rt = o->add_component<engine::rect_transform>();
    rt->set_size_delta({in_size, in_size});
    rt->set_anchored_position(in_pos);
    o->add_component<engine::image>();
    return o;
  }
  // One frame with the pointer at in_pos and the primary button as given.
  void frame(vec2 in_pos, bool in_held, int in_touches = 1) {
    // Input goes in before the step so that the stepped frame sees it. The caller still has to
    // update its checker afterwards.
    input::feed_pointer(in_pos);
    input::feed_key(key_code::mouse0, in_held);
    input::feed_touch_count(in_touches);
    a_.step(DT);
  }

  engine::app a_;
  engine::game_object* list_canvas_ = nullptr;
  engine::game_object* popup_canvas_ = nullptr;
  engine::game_object* target_ = nullptr;
  bool popup_showing_ = false;
  bool tutorial_ = false;
  static bool scrolling() { return game_info_mgr::instance().is_scrolling(); }
};

// --- raycast manager -------------------------------------------------------------

TEST_F(touch_checkers, raycast_hits_the_target_first_unless_something_or_a_popup_is_in_front) {
  auto& mgr = ns_raycast::ui_raycast_mgr::instance();
  const auto* list = list_canvas_->get_component<engine::canvas>();
  make_image(target_, "target_child", {0.0f, 0.0f}, 20.0f);
  make_image(list_canvas_, "cover", {300.0f, 0.0f}, 100.0f);
  vec2 at;
  frame(CENTRE, false);
  EXPECT_TRUE(mgr.compute_raycast(target_, list, at));  // the child in front is passed over
  EXPECT_EQ(at, CENTRE);
  frame({CENTRE.x + 250.0f, CENTRE.y}, false);
  EXPECT_FALSE(mgr.compute_raycast(target_, list, at));  // the cover is in front
  frame({CENTRE.x - 90.0f, CENTRE.y}, false);
  EXPECT_TRUE(mgr.compute_raycast(target_, list, at));

  // A popup (a child of its root) on a higher layer blocks; one elsewhere does not.
  engine::game_object* root = make_image(popup_canvas_, "popup_root", {0.0f, 0.0f}, 60.0f);
  make_image(root, "popup_button", {0.0f, 0.0f}, 30.0f);
  frame(CENTRE, false);
  // True from check_collision means that a popup is in the way. It is true for the list target
  // under the popup and false for the popup's own root, so a popup does not block itself.
  EXPECT_TRUE(mgr.check_collision(target_, list));
  EXPECT_FALSE(mgr.compute_raycast(target_, list, at));
  EXPECT_FALSE(mgr.check_collision(root, popup_canvas_->get_component<engine::canvas>()));
  // 90 px left of the centre is outside the 60 px popup, which reaches 30 px, but inside the 200
  // px target, which reaches 100 px.
  frame({CENTRE.x - 90.0f, CENTRE.y}, false);
  EXPECT_TRUE(mgr.compute_raycast(target_, list, at));

  EXPECT_FALSE(mgr.compute_raycast(nullptr, list, at));
  // The scene has two canvases, so -1 and 2 are the nearest indices outside the valid 0 and 1.
  EXPECT_EQ(mgr.get_raycaster(-1), nullptr);
  EXPECT_EQ(mgr.get_raycaster(2), nullptr);
  EXPECT_EQ(mgr.get_canvas_list_index(list), 0);
}

// --- press and hold ----------------------------------------------------------------

struct repeat_counter {
  // Stores the frame number of every touch, so a test can check when the events came as well as
  // how many. The test must keep now up to date.
  std::vector<int> frames;
  int now = 0;
  void on_touch() { frames.push_back(now); }
};

TEST_F(touch_checkers, a_held_press_repeats_after_the_first_then_the_later_wait) {
  touch_checker_continuity_ui checker(target_, target_, key_code::mouse0, 0.3f, 0.1f);
  repeat_counter c;
  checker.event_touch.subscribe(&c, &repeat_counter::on_touch);
  // Held for 35 frames (0.55 s): at once, after 20 frames (0.3 s rounded up to
  // a frame), then every 7 frames (0.1 s).
  for (c.now = 0; c.now < 35; ++c.now) {
    frame(CENTRE, true);
    checker.update();
  }
  // 19 frames are 0.297 s and 20 are 0.3125 s, so the first repeat comes at frame 20. The timer
  // then restarts from zero and drops the overshoot, which gives steps of 7 frames (0.109 s).
  // Carrying the overshoot over would give 26 and 32 instead of 27 and 34.
  EXPECT_EQ(c.frames, (std::vector<int>{0, 20, 27, 34}));

  // A second finger ends the hold; release raises nothing.
  c.frames.clear();
  // Ten frames are more than the 7 of a repeat wait, so a hold that survived the second finger
  // would have raised touch by now.
  for (int i = 0; i < 10; ++i) {
    frame(CENTRE, true, 2);
    checker.update();
  }
  frame(CENTRE, false);
  checker.update();
  EXPECT_TRUE(c.frames.empty());
  EXPECT_EQ(checker.state(), mouse_state::UP);
}

// A touchpad's tap: down and up fed between two frames, so no frame reads it held.
TEST_F(touch_checkers, a_press_released_within_one_frame_raises_touch_once) {
  touch_checker_continuity_ui checker(target_, target_, key_code::mouse0, 0.3f, 0.1f);
  repeat_counter c;
  checker.event_touch.subscribe(&c, &repeat_counter::on_touch);
  // Passes 0 and 2 tap the target and pass 1 taps beside it, hence the expected {0, 2}.
  for (c.now = 0; c.now < 3; ++c.now) {
    input::feed_pointer(c.now == 1 ? vec2{10.0f, 10.0f} : CENTRE);
    input::feed_key(key_code::mouse0, true);
    input::feed_key(key_code::mouse0, false);
    a_.step(DT);
    checker.update();
    // The state is UP even after the tap that missed, because update resets again after
    // start_press has set DOWN_EXCEPTION.
    EXPECT_EQ(checker.state(), mouse_state::UP);
    // A second step without new input shows that the same tap is not counted again.
    a_.step(DT);
    checker.update();
  }
  EXPECT_EQ(c.frames, (std::vector<int>{0, 2})) << "a tap beside the target buys nothing";
}

TEST_F(touch_checkers, a_press_elsewhere_or_during_a_tutorial_never_repeats) {
  touch_checker_continuity_ui checker(target_, target_, key_code::mouse0, 0.3f, 0.1f);
  repeat_counter c;
  checker.event_touch.subscribe(&c, &repeat_counter::on_touch);
  frame({10.0f, 10.0f}, true);
  checker.update();
  EXPECT_EQ(checker.state(), mouse_state::DOWN_EXCEPTION);
  // A missed press stays DOWN_EXCEPTION until release, since update starts a press from UP only
  // and repeats from DOWN only.
  frame(CENTRE, true);  // sliding onto the target does not count
  checker.update();
  frame(CENTRE, false);
  checker.update();
  // The release just before has brought the state back to UP. During the tutorial update returns
  // before it reads the key, so UP is what remains.
  tutorial_ = true;
  frame(CENTRE, true);
  checker.update();
  EXPECT_EQ(checker.state(), mouse_state::UP);
  EXPECT_TRUE(c.frames.empty());
  checker.dispose();
  EXPECT_FALSE(checker.dispatch_touch());
}

// --- drag --------------------------------------------------------------------------

struct drag_log {
  std::vector<vec2> moves;
  int ends = 0;
  void on_drag(vec2 in_move) { moves.push_back(in_move); }
  void on_drag_end() { ++ends; }
};

TEST_F(touch_checkers, a_drag_starts_past_a_tenth_of_a_unit_and_ends_once) {
  touch_checker_ui checker(target_, target_, key_code::mouse0, false);
  drag_log log;
  checker.event_drag.subscribe(&log, &drag_log::on_drag);
  checker.event_drag_end.subscribe(&log, &drag_log::on_drag_end);
  frame(CENTRE, true);
  checker.update();
  EXPECT_EQ(checker.state(), mouse_state::DOWN);
  // 5 px = 0.078 units on both axes: still waiting.
  frame({CENTRE.x + 5.0f, CENTRE.y + 5.0f}, true);
  checker.update();
  EXPECT_TRUE(log.moves.empty());
  EXPECT_FALSE(scrolling());
  // 7 px = 0.109 units on one axis: the drag starts with the whole move since the press.
  frame({CENTRE.x + 7.0f, CENTRE.y}, true);
  checker.update();
  EXPECT_EQ(checker.state(), mouse_state::DRAG);
  EXPECT_TRUE(scrolling());
  ASSERT_EQ(log.moves.size(), 1u);
  // The waiting frames left the last position at the press, so the first event carries all 7 px
  // and the surface does not lag behind the pointer. Sixty-fourths are exact in binary floating
  // point, which allows an equality check.
  EXPECT_EQ(log.moves[0], (vec2{7.0f / 64.0f, 0.0f}));
  frame({CENTRE.x + 7.0f, CENTRE.y}, true);  // no movement: nothing raised
  checker.update();
  // One pixel is 0.016 units, far below the start distance, which is tested in state DOWN but no
  // longer in DRAG.
  frame({CENTRE.x + 6.0f, CENTRE.y}, true);  // any movement once dragging
  checker.update();
  ASSERT_EQ(log.moves.size(), 2u);
  EXPECT_EQ(log.moves[1], (vec2{-1.0f / 64.0f, 0.0f}));
  frame(CENTRE, false);
  checker.update();
  // The first released frame ends the drag. This second one calls reset again from UP, which must
  // not raise another drag end.
  frame(CENTRE, false);
  checker.update();
  EXPECT_EQ(log.ends, 1);
  EXPECT_FALSE(scrolling());
  EXPECT_EQ(checker.state(), mouse_state::UP);
}

TEST_F(touch_checkers, a_press_on_a_button_or_under_a_popup_starts_no_drag) {
  engine::game_object* btn = make_image(target_, "button", {0.0f, 0.0f}, 40.0f);
  btn->add_component<engine::button>();
  // The button is a child of the target, so the raycast meets both. Without the flag the button
  // rejects the press whichever of the two is hit first, and with it the button is passed over. A
  // showing popup rejects the press before any raycast, so it wins over the flag.
  const struct {
    bool enable_on_btn;
    bool popup;
    mouse_state::state expected;
  } cases[] = {
      {false, false, mouse_state::DOWN_EXCEPTION},
      {true, false, mouse_state::DOWN},
      {true, true, mouse_state::DOWN_EXCEPTION},
  };
  for (const auto& c : cases) {
    touch_checker_ui checker(target_, target_, key_code::mouse0, c.enable_on_btn);
    popup_showing_ = c.popup;
    frame(CENTRE, true);
    checker.update();
    EXPECT_EQ(checker.state(), c.expected) << c.enable_on_btn << c.popup;
    frame(CENTRE, false);
    checker.update();
  }
  // Beside the button the surface drags.
  popup_showing_ = false;
  touch_checker_ui checker(target_, target_, key_code::mouse0, false);
  // 60 px is beyond the button's half width of 20 and within the target's 100, so the target is
  // hit without the button.
  frame({CENTRE.x + 60.0f, CENTRE.y}, true);
  checker.update();
  EXPECT_EQ(checker.state(), mouse_state::DOWN);
}

}  // namespace
}  // namespace ns_touch_checker
