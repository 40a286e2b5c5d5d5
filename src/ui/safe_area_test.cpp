/*
 * Tests how the safe-area inset shifts edge-tied elements, and how a light's colour swings with
 * time. The fixture starts an app whose services report an inset, reloads the shared manager from
 * them, then builds the orientation checker and one element per edge. Its tests turn the screen
 * through the services, or raise the manager's refresh directly, and compare anchored positions.
 * The remaining tests need no fixture and set up what they use themselves.
 */
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/app_services.h"
#include "engine/game_object.h"
#include "engine/light.h"
#include "engine/time.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_event_mgr.h"
#include "ui/light_components.h"
#include "ui/orientation_checker.h"
#include "ui/position_resizer.h"
#include "ui/safe_area_mgr.h"
#include "ui/tween_move2.h"

namespace lib_safe_area {
namespace {

using engine::screen_orientation;
// A quarter is exact in binary, so step_seconds adds it up without drift: 0.5 s is two frames and
// 1 s is four.
constexpr float FRAME = 0.25f;
constexpr float INSET = 44.0f;

engine::app_config services_with_inset(engine::local_app_services*& out_services) {
  auto services = std::make_unique<engine::local_app_services>();
  services->set_safe_area({INSET, 0.0f, 1360.0f - 2.0f * INSET, 768.0f});
  // The raw pointer is taken before the move below; the config then owns the services, and the
  // caller keeps only a way to reach them.
  out_services = services.get();
  engine::app_config config;
  config.services = std::move(services);
  return config;
}

// A screen with a 44-pixel inset, the orientation checker, and one element
// tied to each edge at anchored x 100.
class safe_area_test : public ::testing::Test {
 protected:
  safe_area_test() : app_(services_with_inset(services_)) {
    // The manager outlives each test's app, so its inset has to be read again from this app's
    // services.
    safe_area_mgr::instance().reset();
    engine::create_object("orientation")->add_component<orientation_checker>();
    root_ = engine::create_object("canvas");
    root_->add_component<engine::rect_transform>();
    left_ = make_element("left", position_resizer::LEFT);
    right_ = make_element("right", position_resizer::RIGHT);
    tween_refreshes_sub_ = game_event_mgr::instance().event_tween_default_pos_refresh.connect([this] { ++tween_refreshes_; });
    step_seconds(0.5f);
  }

  engine::rect_transform* make_element(const char* in_name, position_resizer::dir in_dir) {
    engine::game_object* o = engine::create_object(in_name, root_);
    o->set_active(false);  // the element's place is set before it wakes
    auto* rt = o->add_component<engine::rect_transform>();
    rt->set_anchored_position({100.0f, 7.0f});
    o->add_component<position_resizer>(in_dir);
    // Waking records 100 as the default x and applies the first shift, so the left element stands
    // at 144 in landscape left.
    o->set_active(true);
    return rt;
  }
  void step_seconds(float in_seconds) {
    for (float t = 0.0f; t < in_seconds; t += FRAME) app_.step(FRAME);
  }
  void rotate(screen_orientation in_orientation) {
    services_->set_orientation(in_orientation);
    // Four frames pass so that the turn can reach the elements before a test looks at them.
    step_seconds(1.0f);
  }

  // Must stay declared before app_: members are initialised in declaration order, and app_'s
  // initialiser fills this pointer. Declared later, it would be set back to null afterwards.
  engine::local_app_services* services_ = nullptr;
  engine::app app_;
  engine::game_object* root_ = nullptr;
  engine::rect_transform* left_ = nullptr;
  engine::rect_transform* right_ = nullptr;
  int tween_refreshes_ = 0;
  subscription tween_refreshes_sub_;
};

TEST_F(safe_area_test, each_landscape_shifts_the_elements_of_its_own_edge) {
  // Landscape left at creation: the left element is pushed right.
  EXPECT_EQ(left_->anchored_position(), (engine::vec2{100.0f + INSET, 7.0f}));
  EXPECT_EQ(right_->anchored_position(), (engine::vec2{100.0f, 7.0f}));
  rotate(screen_orientation::landscape_right);
  EXPECT_EQ(left_->anchored_position(), (engine::vec2{100.0f, 7.0f}));
  // The right element moves to 100 - 44 = 56, while the left one has returned to its default.
  EXPECT_EQ(right_->anchored_position(), (engine::vec2{100.0f - INSET, 7.0f}));
  EXPECT_EQ(tween_refreshes_, 1);
  rotate(screen_orientation::landscape_left);
  EXPECT_EQ(left_->anchored_position(), (engine::vec2{100.0f + INSET, 7.0f}));
  EXPECT_EQ(tween_refreshes_, 2);
}

TEST_F(safe_area_test, portrait_is_ignored_and_not_recorded) {
  rotate(screen_orientation::portrait);
  // Portrait has no row in the resizer's table, so the shift of the last landscape stays.
  EXPECT_EQ(left_->anchored_position(), (engine::vec2{100.0f + INSET, 7.0f}));
  EXPECT_EQ(tween_refreshes_, 0);
  // Back to the recorded landscape left: no change to announce.
  rotate(screen_orientation::landscape_left);
  EXPECT_EQ(tween_refreshes_, 0);
}

TEST_F(safe_area_test, a_running_move_tween_is_stopped_before_the_shift) {
  auto* mover = left_->owner()->add_component<tween_move2>();
  mover->set_duration(10.0f);
  ASSERT_TRUE(mover->start_tween({100.0f, 7.0f}, {500.0f, 7.0f}));
  app_.step(FRAME);
  ASSERT_TRUE(mover->is_playing());
  // Raised by hand while the services still report landscape left, so the result shows that the
  // resizer follows the orientation carried by the event.
  safe_area_mgr::instance().dispatch_refresh(screen_orientation::landscape_right);
  EXPECT_FALSE(mover->is_playing());
  // Further frames prove that the tween does not take the element up again; it rests at its
  // default x, since a left element has no shift in landscape right.
  step_seconds(1.0f);
  EXPECT_EQ(left_->anchored_position(), (engine::vec2{100.0f, 7.0f}));
}

TEST(safe_area, no_inset_at_first_use_means_no_shift_for_the_run) {
  engine::app app;  // default services: no inset
  // Clears an inset that an earlier test may have left in the shared manager.
  ASSERT_TRUE(safe_area_mgr::instance().reset());
  EXPECT_FLOAT_EQ(safe_area_mgr::instance().offset_x(), 0.0f);
  engine::game_object* o = engine::create_object("left");
  o->add_component<engine::rect_transform>()->set_anchored_position({30.0f, 0.0f});
  auto* resizer = o->add_component<position_resizer>(position_resizer::LEFT);
  EXPECT_FLOAT_EQ(resizer->default_x(), 30.0f);
  // True means the orientation has a row in the table, even though the shift comes to 0.
  EXPECT_TRUE(resizer->refresh());
  EXPECT_FLOAT_EQ(o->get_component<engine::rect_transform>()->anchored_position().x, 30.0f);
  // Without a rectangle there is nothing to move, so set_pos answers false.
  EXPECT_FALSE(engine::create_object("bare")->add_component<position_resizer>()->set_pos(5.0f));
}

TEST(light_color_rot, swings_between_its_colours_over_the_duration) {
  light_color_rot rot;
  for (double t : {0.0, 10.0, 20.0}) EXPECT_EQ(rot.color_at(t), rot.color_src) << t;
  for (double t : {5.0, 15.0, 25.0}) EXPECT_EQ(rot.color_at(t), rot.color_dest) << t;
  // The swing lasts 10 s there and back, so 7.5 s is halfway through the return.
  const engine::color half = rot.color_at(7.5);
  EXPECT_FLOAT_EQ(half.b, 0.5f);
  // A zero duration leaves no swing to place the time in; the source colour is expected.
  rot.duration = 0.0f;
  EXPECT_EQ(rot.color_at(3.0), rot.color_src);
}

TEST(light_color_rot, drives_the_light_on_its_object_by_game_time) {
  engine::app app;
  engine::game_object* o = engine::create_object("sun");
  auto* l = o->add_component<engine::light>();
  o->add_component<light_color_rot>();
  for (int i = 0; i < 10; ++i) app.step(0.5f);  // 5 s of game time
  // Ten steps of 0.5 s reach the middle of the swing, where the light has the far colour.
  EXPECT_EQ(l->get_color(), light_color_rot::YELLOW);
  engine::create_object("no light")->add_component<light_color_rot>();
  app.step(0.5f);  // nothing to drive: harmless
}

}  // namespace
}  // namespace lib_safe_area
