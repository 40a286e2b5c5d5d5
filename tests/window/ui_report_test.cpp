// The lines a driver of the window reads: a button's rectangle only where a
// click reaches it and once it holds still, popups as they come and go, the
// world map's grab point.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/app.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "scene_registration.h"
#include "ui/popup_mgr.h"
#include "ui_report.h"

namespace window_test {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
// Frames after which a still screen is past its looks after a change.
constexpr int REST = 5;

class ui_report_test : public ::testing::Test {
 protected:
  std::string run(int in_frames) {
    ::testing::internal::CaptureStdout();
    for (int i = 0; i < in_frames; ++i) app_.step(FRAME);
    return ::testing::internal::GetCapturedStdout();
  }
  // A 640 x 480 screen with one overlay canvas that clicks reach.
  void make_canvas() {
    engine::set_screen_size({640, 480});
    engine::create_object("event_system")->add_component<engine::event_system>();
    canvas_ = engine::create_object("canvas");
    canvas_->add_component<engine::canvas>();
    canvas_->add_component<engine::graphic_raycaster>();
  }
  engine::game_object* make_box(const char* in_name, engine::vec2 in_size) {
    engine::game_object* obj = engine::create_object(in_name, canvas_);
    obj->add_component<engine::rect_transform>()->set_size_delta(in_size);
    obj->add_component<engine::image>();
    return obj;
  }

  engine::app app_;
  engine::game_object* canvas_ = nullptr;
};

TEST_F(ui_report_test, a_button_is_reported_where_a_click_reaches_it_once_it_holds_still) {
  make_canvas();
  engine::game_object* obj = make_box("btn_go", {120, 40});
  auto* btn = obj->add_component<engine::button>();
  client::ui_report report(app_);

  // The screen's size first; the button centred on it, y counted from the top.
  EXPECT_EQ(run(3), "screen: 640 480\nbutton: btn_go 260 220 120 40\n");
  EXPECT_EQ(run(3), "");
  // Sliding in over a few frames: reported once, where it stopped.
  std::string slid;
  for (const float x : {25.0f, 50.0f, 75.0f, 100.0f}) {
    obj->get_component<engine::rect_transform>()->set_anchored_position({x, 50});
    slid += run(1);
  }
  EXPECT_EQ(slid + run(2), "button: btn_go 360 170 120 40\n");

  // Covered by a later box, no click reaches it; uncovered, it comes back.
  engine::game_object* cover = make_box("cover", {400, 300});
  EXPECT_EQ(run(3), "button gone: btn_go\n");
  engine::destroy(cover);
  EXPECT_EQ(run(3), "button: btn_go 360 170 120 40\n");

  btn->set_interactable(false);
  EXPECT_EQ(run(3), "button gone: btn_go\n");
  btn->set_interactable(true);
  obj->get_component<engine::rect_transform>()->set_anchored_position({400, 0});  // off the screen
  EXPECT_EQ(run(3), "");
  obj->get_component<engine::rect_transform>()->set_anchored_position({0, 0});
  EXPECT_EQ(run(3), "button: btn_go 260 220 120 40\n");
  engine::destroy(obj);
  EXPECT_EQ(run(2), "button gone: btn_go\n");
  // A new size of the screen is told once.
  engine::set_screen_size({800, 600});
  EXPECT_EQ(run(3), "screen: 800 600\n");
}

// At rest the buttons are looked at again only when something that moves a
// tap changed: each tap flag is told at once, and a countdown's text, which
// moves none, has them looked at no more than the rest look does.
TEST_F(ui_report_test, a_tap_flag_is_told_at_once_and_a_countdown_has_nothing_looked_at_again) {
  make_canvas();
  engine::game_object* panel = engine::create_object("panel", canvas_);
  panel->add_component<engine::rect_transform>()->set_size_delta({640, 480});
  auto* panel_group = panel->add_component<engine::canvas_group>();
  engine::game_object* obj = engine::create_object("btn_go", panel);
  obj->add_component<engine::rect_transform>()->set_size_delta({120, 40});
  obj->add_component<engine::image>();
  obj->add_component<engine::button>();
  engine::game_object* cover = make_box("cover", {400, 300});
  auto* cover_image = cover->get_component<engine::image>();
  auto* cover_group = cover->add_component<engine::canvas_group>();
  engine::game_object* clock = engine::create_object("clock", canvas_);
  clock->add_component<engine::rect_transform>()->set_size_delta({80, 20});
  clock->get_component<engine::rect_transform>()->set_anchored_position({0, 200});
  auto* clock_text = clock->add_component<engine::text>();
  clock_text->set_raycast_target(false);
  client::ui_report report(app_);
  EXPECT_EQ(run(3), "screen: 640 480\n");  // the button lies under the cover
  const std::pair<const char*, std::function<void(bool)>> flags[] = {
      {"the cover's raycast target", [&](bool in_on) { cover_image->set_raycast_target(in_on); }},
      {"the cover's group blocking raycasts", [&](bool in_on) { cover_group->set_blocks_raycasts(in_on); }},
  };
  for (const auto& [name, set] : flags) {
    SCOPED_TRACE(name);
    run(REST);
    set(false);
    EXPECT_EQ(run(2), "button: btn_go 260 220 120 40\n");
    run(REST);
    set(true);
    EXPECT_EQ(run(1), "button gone: btn_go\n");
  }
  cover_image->set_raycast_target(false);
  run(REST);
  panel_group->set_interactable(false);
  EXPECT_EQ(run(1), "button gone: btn_go\n");
  panel_group->set_interactable(true);
  EXPECT_EQ(run(2), "button: btn_go 260 220 120 40\n");

  // A countdown's second each second, its text set every frame.
  run(REST);
  const int before = report.place_looks();
  std::string told;
  for (int second = 0; second < 5; ++second) {
    for (int frame = 0; frame < 60; ++frame) {
      clock_text->set_text("00:0" + std::to_string(9 - second));
      told += run(1);
    }
  }
  EXPECT_EQ(told, "");
  EXPECT_LE(report.place_looks() - before, 5 * 60 / client::ui_report::REST_LOOK_FRAMES + 1);
  // The same seconds with the clock sliding a pixel a second: looked at as each move is.
  const int still = report.place_looks();
  for (int second = 0; second < 5; ++second) {
    clock->get_component<engine::rect_transform>()->set_anchored_position({static_cast<float>(second + 1), 200});
    run(60);
  }
  EXPECT_GE(report.place_looks() - still, 10);
}

TEST_F(ui_report_test, when_one_of_two_buttons_of_a_name_goes_the_other_is_reported_again) {
  make_canvas();
  engine::game_object* front = make_box("btn_close", {100, 100});
  front->add_component<engine::button>();
  engine::game_object* back = make_box("btn_close", {100, 100});
  back->add_component<engine::button>();
  back->get_component<engine::rect_transform>()->set_anchored_position({-200, 0});
  client::ui_report report(app_);
  EXPECT_EQ(run(3), "screen: 640 480\nbutton: btn_close 270 190 100 100\nbutton: btn_close 70 190 100 100\n");
  engine::destroy(front);
  // The last line of the name is the one still reached.
  EXPECT_EQ(run(3), "button gone: btn_close\nbutton: btn_close 70 190 100 100\n");
}

// The world map's ground under a node at the screen's middle: the grab
// point is the grid point nearest the middle where the ground is hit first.
TEST_F(ui_report_test, the_map_ground_is_reported_where_a_press_grabs_it_nearest_the_middle) {
  make_canvas();
  canvas_->set_name("scene_map");
  engine::game_object* parent = canvas_;
  for (const char* name : {"map", "scroll", "contents"}) parent = engine::create_object(name, parent);
  engine::game_object* ground = engine::create_object("touch", parent);
  ground->add_component<engine::rect_transform>()->set_size_delta({640, 480});
  ground->add_component<engine::image>();
  engine::game_object* node = make_box("node", {120, 40});
  node->add_component<engine::button>();
  client::ui_report report(app_);
  // The middle (320, 240) lies under the node; the nearest free point is 30 below it on the grid.
  EXPECT_EQ(run(2), "screen: 640 480\nmap ground: 320 270\nbutton: node 260 220 120 40\n");
  EXPECT_EQ(run(2), "");
  node->get_component<engine::rect_transform>()->set_anchored_position({200, 0});
  EXPECT_EQ(run(2), "map ground: 320 240\nbutton: node 460 220 120 40\n");
}

TEST_F(ui_report_test, popups_are_reported_by_their_template_as_they_show_and_go) {
  client::register_scenes(app_);
  ASSERT_EQ(app_.load_scene(client::FIRST_SCENE), 1);
  client::ui_report report(app_);
  run(5);
  ASSERT_TRUE(ns_popup::popup_mgr::instance().show_common_popup("title", "text"));
  const std::string shown = run(30);
  EXPECT_NE(shown.find("popup shown: common_popup\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("button: btn_yes "), std::string::npos) << shown;
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::COMMON_POPUP, false);
  const std::string hidden = run(30);
  EXPECT_NE(hidden.find("popup hidden: common_popup\n"), std::string::npos) << hidden;
  EXPECT_EQ(hidden.find("popup shown"), std::string::npos) << hidden;
}

}  // namespace
}  // namespace window_test
