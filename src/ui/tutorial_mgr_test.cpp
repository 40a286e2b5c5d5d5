#include "ui/tutorial_mgr.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/analytics.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen_bounds.h"
#include "engine/ui_screen.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/rect.h"
#include "frame/tag_enum.h"
#include "frame/time_updater.h"
#include "frame/timer.h"
#include "ui/tuto_type_abstract.h"
#include "ui/tuto_type_factory.h"
#include "ui/tutorial_controller.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_mask.h"
#include "ui/tutorial_ui.h"
#include "ui/tutorial_ui_template.h"
#include "support/text_place.h"
#include "ui/ui_input_links.h"

namespace ns_tutorial {
namespace {

using engine::vec2;
using analytics_kind = engine::local_analytics::kind;

constexpr float DT = 1.0f / 64.0f;
constexpr vec2 SCREEN{1080.0f, 1920.0f};

// What the probe script saw: every step with its data.
struct step_seen {
  int step;
  std::any data;
};
std::vector<step_seen>& steps_seen() {
  static std::vector<step_seen> seen;
  return seen;
}
int& probe_step_end() {
  static int count = 3;
  return count;
}
// Probe scripts that exist now, and how many existed when the find step
// came back from asking the screen (which may end the tutorial meanwhile).
int& probe_scripts_alive() {
  static int count = 0;
  return count;
}
int& probe_alive_after_find() {
  static int count = -1;
  return count;
}

// Three steps, as a guide script that points at one button: block and wait,
// ask the screen for the button, open the hole around it.
class probe_script : public tuto_type_abstract {
 public:
  probe_script() : tuto_type_abstract(tutorial_enum::NEXT_STAGE, true) { ++probe_scripts_alive(); }
  ~probe_script() override { --probe_scripts_alive(); }
  probe_script(const probe_script&) = delete;
  probe_script& operator=(const probe_script&) = delete;
  bool set_step(int32_t in_step, const std::any& in_data) override {
    steps_seen().push_back({in_step, in_data});
    switch (in_step) {
      case 0:
        set_mask_all_area(MASK_KEEP_ALPHA, MASK_KEEP_ALPHA, MASK_FADE_SEC);
        return next_step(0.01f);
      case 1:
        set_mask_all_area(MASK_KEEP_ALPHA, MASK_KEEP_ALPHA, MASK_FADE_SEC);
        tutorial_mgr::instance().dispatch_state_change(tutorial_enum::state::FIND_RESULT_NEXT_STAGE_BTN);
        // The screen may have ended the tutorial; the script still reads its own fields.
        probe_alive_after_find() = probe_scripts_alive();
        return in_step < step_end();
      case 2:
        return set_mask_and_guide(in_data, MASK_ALPHA_DEFAULT);
      default:
        return in_step < step_end();
    }
  }

 protected:
  bool set_end() override {
    set_step_end(probe_step_end());
    return true;
  }
};

// The screen that owns the button: answers the find code with it, and ends
// the tutorial when it cannot.
class probe_screen : public engine::component {
 public:
  engine::game_object* control = nullptr;
  void on_state(tutorial_enum::state::value in_state, const std::any&) {
    if (in_state != tutorial_enum::state::FIND_RESULT_NEXT_STAGE_BTN) return;
    tutorial_mgr& mgr = tutorial_mgr::instance();
    if (!mgr.next_step_using_obj(control, tutorial_enum::CLOSE_BTN_OFFSET)) mgr.end(false);
  }

 protected:
  void awake() override { sub_ = tutorial_mgr::instance().event_state_change.connect(this, &probe_screen::on_state); }

 private:
  subscription sub_;
};

class tutorial_engine : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::set_screen_size(SCREEN);
    engine::create_object("time")->add_component<time_updater>();
    engine::create_object("timer")->add_component<ns_timer::timer>();
    engine::create_object("event_system")->add_component<engine::event_system>();
    engine::game_object* screen = make_canvas("screen");
    button_ = make_control(screen);
    button_->get_component<engine::button>()->add_on_click([this] {
      ++clicks_;
      tutorial_mgr::instance().next_step_if_playing({tutorial_enum::NEXT_STAGE});
    });
    screen->add_component<probe_screen>()->control = button_;
    tutorial_root_ = make_canvas("tutorial_canvas");  // a later root: drawn and hit in front
    tutorial_root_->set_tag(tag_enum::TUTORIAL);
    controller_ = engine::create_object("controller")->add_component<tutorial_controller>();
    ASSERT_EQ(register_tutorial_ui_template(), 1);
    tuto_type_factory::set_script<probe_script>(tutorial_enum::NEXT_STAGE);
    reset_state();
    a_.step(DT);
  }
  void TearDown() override {
    tutorial_mgr::instance().end(false);
    reset_state();
    tuto_type_factory::clear_makers();
  }
  void reset_state() {
    tutorial_mgr::instance().reset_for_test();
    tutorial_info_mgr::instance().reset();
    steps_seen().clear();
    probe_step_end() = 3;
    probe_alive_after_find() = -1;
    engine::local_analytics_service().clear();
    game_info_mgr::instance().set_is_pause_but_time_passed(false);
    game_info_mgr::instance().set_is_pause(false);
    ns_ui::input_links::instance().reset_to_defaults();
  }

  static engine::game_object* make_canvas(const char* in_name) {
    engine::game_object* o = engine::create_object(in_name);
    o->add_component<engine::rect_transform>();
    o->add_component<engine::canvas>();
    o->add_component<engine::graphic_raycaster>();
    return o;
  }
  // A 200 x 80 button whose top-left corner is 100 right of and 300 below
  // the canvas's top-left corner.
  static engine::game_object* make_control(engine::game_object* in_canvas) {
    engine::game_object* o = engine::create_object("next_btn", in_canvas);
    auto* rt = o->add_component<engine::rect_transform>();
    rt->set_anchor_min({0.0f, 1.0f});
    rt->set_anchor_max({0.0f, 1.0f});
    rt->set_pivot({0.0f, 1.0f});
    rt->set_size_delta({200.0f, 80.0f});
    rt->set_anchored_position({100.0f, -300.0f});
    o->add_component<engine::image>();
    o->add_component<engine::button>();
    return o;
  }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) a_.step(DT);
  }
  // A press and a release at a point given from the canvas's top left, y down.
  void tap(vec2 in_canvas_point) {
    engine::input::feed_pointer({in_canvas_point.x, SCREEN.y - in_canvas_point.y});
    engine::input::feed_key(engine::key_code::mouse0, true);
    a_.step(DT);
    engine::input::feed_key(engine::key_code::mouse0, false);
    a_.step(DT);
  }
  // Starts the probe tutorial and runs it to its hole step.
  void start_to_hole() {
    ASSERT_TRUE(tutorial_mgr::instance().start(tutorial_enum::NEXT_STAGE, false));
    frames(3);
    ASSERT_EQ(tutorial_mgr::instance().current_step(), 2);
  }
  // The step data of the hole step (step 2): the control's rectangle (x, y, width, height).
  void expect_hole_step(std::array<float, 4> in_want) {
    const auto* rect = std::any_cast<ns_rect::rect_xy>(&steps_seen()[2].data);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ((std::array<float, 4>{rect->x(), rect->y(), rect->width(), rect->height()}), in_want);
  }
  tutorial_mask* mask() const {
    tutorial_ui* ui = controller_->get_tutorial_ui();
    return ui ? ui->mask() : nullptr;
  }
  std::vector<engine::local_analytics::event> analytics() const {
    return engine::local_analytics_service().events();
  }
  static engine::local_analytics::event event(analytics_kind in_kind) { return {in_kind, "NEXT_STAGE"}; }

  engine::app a_;
  engine::game_object* button_ = nullptr;
  engine::game_object* tutorial_root_ = nullptr;
  tutorial_controller* controller_ = nullptr;
  int clicks_ = 0;
};

TEST_F(tutorial_engine, a_tutorial_plays_its_steps_to_the_end_and_is_recorded) {
  tutorial_mgr& mgr = tutorial_mgr::instance();
  std::vector<std::pair<int, bool>> ended;
  subscription on_end = mgr.event_end.connect([&](tutorial_enum::index i, bool skip) { ended.push_back({i, skip}); });

  ASSERT_TRUE(mgr.start(tutorial_enum::NEXT_STAGE, false));
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::PLAYING);
  EXPECT_EQ(mgr.current_type(), tutorial_enum::NEXT_STAGE);
  EXPECT_TRUE(game_info_mgr::instance().is_pause_but_time_passed());
  EXPECT_TRUE(ns_ui::is_tutorial_playing());
  EXPECT_NE(controller_->get_tutorial_ui(), nullptr);
  EXPECT_FALSE(mgr.start(tutorial_enum::JOKER, true));  // one at a time
  EXPECT_EQ(mgr.current_type(), tutorial_enum::NEXT_STAGE);

  frames(3);
  ASSERT_EQ(steps_seen().size(), 3u);
  expect_hole_step({110.0f, 310.0f, 180.0f, 60.0f});

  EXPECT_TRUE(mgr.next_step_if_playing({tutorial_enum::NONE}));
  frames(1);
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::END);
  EXPECT_EQ(mgr.prev_index(), tutorial_enum::NEXT_STAGE);
  EXPECT_EQ(mgr.current_step(), -1);
  EXPECT_TRUE(tutorial_info_mgr::instance().is_exist(tutorial_enum::NEXT_STAGE));
  EXPECT_FALSE(game_info_mgr::instance().is_pause_but_time_passed());
  EXPECT_FALSE(ns_ui::is_tutorial_playing());
  EXPECT_EQ(controller_->get_tutorial_ui(), nullptr);
  EXPECT_EQ(ended, (std::vector<std::pair<int, bool>>{{tutorial_enum::NEXT_STAGE, false}}));
  EXPECT_EQ(analytics(), (std::vector{event(analytics_kind::tutorial_start), event(analytics_kind::tutorial_complete)}));
  EXPECT_FALSE(mgr.start(tutorial_enum::NEXT_STAGE, false));  // finished now
}

// The answer's inset (10) takes at most a quarter of a side: a button 16
// high keeps a hole 8 high, which a tap through it reaches.
TEST_F(tutorial_engine, an_inset_leaves_a_low_button_half_its_height_as_the_hole) {
  button_->get_component<engine::rect_transform>()->set_size_delta({160.0f, 16.0f});
  start_to_hole();
  expect_hole_step({110.0f, 304.0f, 140.0f, 8.0f});
  frames(10);
  tap({180.0f, 308.0f});  // the hole's middle
  EXPECT_EQ(clicks_, 1);
}

// A hole that reaches the skip button sends it to the other bottom corner,
// so the tap through the hole is not a skip.
TEST_F(tutorial_engine, a_hole_over_the_skip_button_sends_it_to_the_other_bottom_corner) {
  start_to_hole();
  const engine::button* skip = controller_->get_tutorial_ui()->btn_skip();
  ASSERT_NE(skip, nullptr);
  engine::screen_rect before, after;
  ASSERT_TRUE(engine::screen_bounds_of(*skip->owner(), before));
  ASSERT_LT(before.right, SCREEN.x / 2.0f);
  tutorial_mgr::instance().dispatch_mask_set(before.left + 4.0f, SCREEN.y - before.top + 4.0f, 20.0f, 10.0f, 0.5f, 0.0f,
                                             0.1f);
  ASSERT_TRUE(engine::screen_bounds_of(*skip->owner(), after));
  EXPECT_GT(after.left, SCREEN.x / 2.0f);
  EXPECT_FLOAT_EQ(after.bottom, before.bottom);
  EXPECT_FLOAT_EQ(after.right - after.left, before.right - before.left);
}

TEST_F(tutorial_engine, skipping_ends_as_skipped_and_still_records_a_guide) {
  tutorial_mgr& mgr = tutorial_mgr::instance();
  EXPECT_FALSE(mgr.skip_confirm());  // nothing runs
  start_to_hole();
  // No popup layer in this scene: the question cannot show, so the game
  // must not stay paused.
  EXPECT_FALSE(mgr.skip_confirm());
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  EXPECT_TRUE(mgr.end(true));
  EXPECT_FALSE(mgr.end(true));
  EXPECT_TRUE(tutorial_info_mgr::instance().is_exist(tutorial_enum::NEXT_STAGE));
  EXPECT_EQ(analytics(), (std::vector{event(analytics_kind::tutorial_start), event(analytics_kind::tutorial_skip)}));
}

TEST_F(tutorial_engine, a_tutorial_without_a_script_ends_at_once_unrecorded) {
  tutorial_mgr& mgr = tutorial_mgr::instance();
  for (tutorial_enum::index i : {tutorial_enum::INTRO, tutorial_enum::LEVEL_UP, tutorial_enum::JOKER}) {
    EXPECT_TRUE(mgr.start(i, false)) << i;  // the controller listened
    EXPECT_EQ(mgr.current_state(), tutorial_mgr::END);
    EXPECT_FALSE(tutorial_info_mgr::instance().is_exist(i));
  }
  EXPECT_FALSE(ns_ui::is_tutorial_playing());
}

TEST_F(tutorial_engine, start_without_an_overlay_refuses_and_leaves_everything_as_it_was) {
  tutorial_mgr& mgr = tutorial_mgr::instance();
  battle_mgr::instance().set_is_sleep_mode(true);
  tutorial_root_->set_tag("");  // a controller that finds no place for the overlay
  EXPECT_FALSE(mgr.start(tutorial_enum::NEXT_STAGE, false));
  engine::destroy(controller_->owner());  // and no controller at all
  frames(1);
  EXPECT_FALSE(mgr.start(tutorial_enum::NEXT_STAGE, false));
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::NONE);
  EXPECT_FALSE(game_info_mgr::instance().is_pause_but_time_passed());
  EXPECT_TRUE(battle_mgr::instance().is_sleep_mode());
  battle_mgr::instance().set_is_sleep_mode(false);
  EXPECT_EQ(analytics(), std::vector{event(analytics_kind::tutorial_start)});  // the first, rolled back
}


// The battle asks for its tutorials on every run; once they are finished
// the asking must leave the engine, the pause and the listeners untouched.
TEST_F(tutorial_engine, a_refused_start_of_a_finished_tutorial_or_none_changes_nothing) {
  tutorial_mgr& mgr = tutorial_mgr::instance();
  std::vector<std::pair<int, bool>> ended;
  subscription on_end = mgr.event_end.connect([&](tutorial_enum::index i, bool skip) { ended.push_back({i, skip}); });
  tutorial_info_mgr::instance().push_data(tutorial_enum::NEXT_STAGE, false, false);
  game_info_mgr::instance().set_is_pause_but_time_passed(true);
  EXPECT_FALSE(mgr.start(tutorial_enum::NEXT_STAGE, false));
  EXPECT_FALSE(mgr.start(tutorial_enum::NONE, false));
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::NONE);
  EXPECT_EQ(mgr.prev_index(), tutorial_enum::NONE);
  EXPECT_TRUE(game_info_mgr::instance().is_pause_but_time_passed());
  EXPECT_TRUE(ended.empty());
  EXPECT_TRUE(analytics().empty());
  EXPECT_EQ(controller_->get_tutorial_ui(), nullptr);
  // Forced, a finished one still plays.
  EXPECT_TRUE(mgr.start(tutorial_enum::NEXT_STAGE, true));
  EXPECT_EQ(mgr.current_type(), tutorial_enum::NEXT_STAGE);
}
TEST_F(tutorial_engine, a_missing_control_ends_the_tutorial_not_skipped_and_records_it) {
  tutorial_mgr& mgr = tutorial_mgr::instance();
  std::vector<std::pair<int, bool>> ended;
  subscription on_end = mgr.event_end.connect([&](tutorial_enum::index i, bool skip) { ended.push_back({i, skip}); });
  button_->set_active(false);
  ASSERT_TRUE(mgr.start(tutorial_enum::NEXT_STAGE, false));
  frames(2);
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::END);
  EXPECT_EQ(mgr.prev_index(), tutorial_enum::NEXT_STAGE);
  EXPECT_EQ(ended, (std::vector<std::pair<int, bool>>{{tutorial_enum::NEXT_STAGE, false}}));
  EXPECT_TRUE(tutorial_info_mgr::instance().is_exist(tutorial_enum::NEXT_STAGE));
  EXPECT_EQ(analytics(), (std::vector{event(analytics_kind::tutorial_start), event(analytics_kind::tutorial_complete)}));
  EXPECT_EQ(controller_->get_tutorial_ui(), nullptr);
  button_->set_active(true);
  EXPECT_FALSE(mgr.start(tutorial_enum::NEXT_STAGE, false));  // not asked again
}

TEST_F(tutorial_engine, a_script_ended_from_inside_its_own_step_is_freed_once_the_step_returns) {
  tutorial_mgr& mgr = tutorial_mgr::instance();
  button_->set_active(false);  // the screen ends the tutorial while step 1 runs
  ASSERT_TRUE(mgr.start(tutorial_enum::NEXT_STAGE, false));
  frames(2);
  ASSERT_EQ(mgr.current_state(), tutorial_mgr::END);
  EXPECT_EQ(probe_alive_after_find(), 1);
  EXPECT_EQ(mgr.tuto_type(), nullptr);
  EXPECT_EQ(probe_scripts_alive(), 0);
}

TEST_F(tutorial_engine, advances_requested_within_the_delay_both_happen_in_order) {
  tutorial_mgr& mgr = tutorial_mgr::instance();
  probe_step_end() = 5;  // two plain steps after the hole
  start_to_hole();
  EXPECT_TRUE(mgr.next_step(0.01f));
  EXPECT_TRUE(mgr.next_step(0.01f));
  EXPECT_EQ(mgr.current_step(), 3);  // the waiting one ran at the second call
  frames(1);
  EXPECT_EQ(mgr.current_step(), 4);
  EXPECT_TRUE(mgr.next_step(-1.0f));  // a negative delay advances at once
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::END);
}

// --- the overlay ------------------------------------------------------------------

struct panel_case {
  const char* name;
  float x, y, w, h;
  // left, top, right, bottom: position (x, y) and size (w, h); w < 0: hidden
  float panels[4][4];
};

TEST_F(tutorial_engine, the_mask_frames_the_hole_with_four_panels) {
  start_to_hole();
  const panel_case cases[] = {
      {"hole", 100, 300, 200, 80,
       {{0, -300, 100, 80}, {0, 0, 1080, 300}, {300, -300, 780, 80}, {0, -380, 1080, 1540}}},
      {"top strip", 0, 0, 1080, 100, {{-1, 0, -1, 0}, {-1, 0, -1, 0}, {-1, 0, -1, 0}, {0, -100, 1080, 1820}}},
      {"whole screen", 0, 0, 0, 0, {{-1, 0, -1, 0}, {0, 0, 1080, 1920}, {-1, 0, -1, 0}, {-1, 0, -1, 0}}},
  };
  for (const panel_case& c : cases) {
    tutorial_mgr::instance().dispatch_mask_set(c.x, c.y, c.w, c.h, 0.5f, -1.0f, 0.0f);
    const tutorial_mask_item* items[] = {mask()->item_left(), mask()->item_top(), mask()->item_right(),
                                         mask()->item_bottom()};
    for (int i = 0; i < 4; ++i) {
      const float* want = c.panels[i];
      const engine::game_object* o = items[i]->owner();
      if (want[2] < 0.0f) {
        EXPECT_FALSE(o->active_self()) << c.name << " panel " << i;
        continue;
      }
      ASSERT_TRUE(o->active_self()) << c.name << " panel " << i;
      const auto* rt = items[i]->rect_transform();
      EXPECT_EQ(rt->anchored_position(), (vec2{want[0], want[1]})) << c.name << " panel " << i;
      EXPECT_EQ(rt->size(), (vec2{want[2], want[3]})) << c.name << " panel " << i;
      EXPECT_FLOAT_EQ(items[i]->get_component<engine::image>()->alpha(), 0.5f);  // no fade: at once
    }
  }
}

// A talk fades the whole mask to 0, the hole step after it from there to
// 0.5: each fade ends at its own alpha, and the hole step's stays.
TEST_F(tutorial_engine, each_fade_ends_at_its_alpha_and_stays_there) {
  start_to_hole();
  tutorial_mgr& mgr = tutorial_mgr::instance();
  mgr.dispatch_mask_set(0, 0, 0, 0, 0.0f, -1.0f, 0.3f);
  frames(60);
  EXPECT_FLOAT_EQ(mask()->item_top()->get_component<engine::image>()->alpha(), 0.0f);
  mgr.dispatch_mask_set(100, 300, 200, 80, 0.5f, 0.0f, 0.1f);
  frames(60);
  for (const tutorial_mask_item* item : {mask()->item_left(), mask()->item_top(), mask()->item_right(),
                                         mask()->item_bottom()})
    EXPECT_FLOAT_EQ(item->get_component<engine::image>()->alpha(), 0.5f) << item->owner()->name();
}

TEST_F(tutorial_engine, touches_in_the_hole_reach_the_control_and_others_are_caught) {
  start_to_hole();
  tap({50.0f, 50.0f});     // on the top panel
  tap({50.0f, 340.0f});    // on the left panel, beside the button
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(tutorial_mgr::instance().current_step(), 2);  // touches are off in a hole step
  tap({200.0f, 340.0f});   // inside the hole, on the button
  EXPECT_EQ(clicks_, 1);
  frames(1);
  EXPECT_TRUE(tutorial_info_mgr::instance().is_exist(tutorial_enum::NEXT_STAGE));
}

TEST_F(tutorial_engine, a_touch_or_enter_on_the_mask_advances_exactly_one_step_while_switched_on) {
  start_to_hole();
  tutorial_mgr& mgr = tutorial_mgr::instance();
  mgr.dispatch_mask_set(0, 0, 0, 0, 0.0f, -1.0f, 0.3f);
  mgr.dispatch_mask_touch_event_set(true);
  engine::input::feed_key(engine::key_code::enter, true);
  frames(1);
  engine::input::feed_key(engine::key_code::enter, false);
  EXPECT_FALSE(mask()->is_touch_enable());
  engine::input::feed_key(engine::key_code::enter, true);
  frames(1);
  engine::input::feed_key(engine::key_code::enter, false);
  frames(1);
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::END);  // one step past the last
  EXPECT_EQ(clicks_, 0);
}

// Both bubbles talking at once: each shows the speaker's name and the line
// in their own places inside it, the portrait beside them; neither covers
// the other or the skip button.
TEST_F(tutorial_engine, the_two_talk_bubbles_keep_name_line_and_portrait_apart) {
  start_to_hole();
  tutorial_mgr& mgr = tutorial_mgr::instance();
  const auto portrait = std::make_shared<const engine::sprite>(engine::sprite{"talk-0", "test"});
  ASSERT_TRUE(mgr.dispatch_talk_show("Tap the glowing button to go on.", tutorial_enum::LEFT, "Guide", portrait, false));
  ASSERT_TRUE(mgr.dispatch_talk_show("And I answer from the right.", tutorial_enum::RIGHT, "Sage", nullptr, false));
  frames(1);
  tutorial_ui* ui = controller_->get_tutorial_ui();
  ASSERT_NE(ui, nullptr);
  test_support::screen_box boxes[2];
  int at = 0;
  for (talk* bubble : {ui->talk_left(), ui->talk_right()}) {
    ASSERT_NE(bubble, nullptr);
    const engine::game_object& panel = *bubble->owner();
    SCOPED_TRACE(panel.name());
    ASSERT_TRUE(panel.active_in_hierarchy());
    EXPECT_TRUE(test_support::text_inside(*bubble->txt_name(), panel));
    EXPECT_TRUE(test_support::text_inside(*bubble->txt_desc(), panel));
    EXPECT_TRUE(test_support::texts_apart(*bubble->txt_name(), *bubble->txt_desc()));
    test_support::screen_box pic, lines;
    ASSERT_TRUE(test_support::screen_box_of(*bubble->img_pic()->owner(), pic));
    for (const engine::text* text : {bubble->txt_name(), bubble->txt_desc()}) {
      ASSERT_TRUE(test_support::text_lines_of(*text, lines));
      EXPECT_FALSE(test_support::boxes_overlap(pic, lines, 0.0f)) << text->owner()->name();
    }
    EXPECT_TRUE(test_support::box_clear_of_controls(panel, *ui->btn_skip()->owner()));
    ASSERT_TRUE(test_support::screen_box_of(panel, boxes[at++]));
  }
  EXPECT_FALSE(test_support::boxes_overlap(boxes[0], boxes[1], 0.0f));
  // A speaker without a portrait leaves no bare picture box.
  EXPECT_TRUE(ui->talk_left()->img_pic()->enabled());
  EXPECT_FALSE(ui->talk_right()->img_pic()->enabled());
}

}  // namespace
}  // namespace ns_tutorial
