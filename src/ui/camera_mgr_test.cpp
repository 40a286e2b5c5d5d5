/*
 * Runs the camera manager on a small scene: a tagged parent, the main camera below it and a timer
 * object. The manager is a singleton that outlives each test, so the fixture makes it look up the
 * new parent at the start and let go of it at the end. The tests cover the view rectangle,
 * replaced and refused shakes, and the answers without a parent.
 */
#include "ui/camera_mgr.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/tween.h"
#include "engine/ui_camera.h"
#include "engine/ui_screen.h"
#include "frame/timer.h"
#include "frame/util_tween.h"

namespace ns_camera {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

class camera_mgr_test : public ::testing::Test {
 protected:
  camera_mgr_test() {
    engine::set_screen_size({1600.0f, 1000.0f});  // aspect 1.6
    engine::create_object("timer")->add_component<ns_timer::timer>();
    parent_ = engine::create_object("camera parent");
    parent_->set_tag(camera_mgr::TAG_CAMERA_PARENT);
    camera_ = engine::create_object("camera", parent_);
    camera_->set_tag(engine::camera::MAIN_TAG);
    camera_->add_component<engine::camera>()->set_orthographic_size(5.0f);
    // Comes after the tag is set, since the search goes by tag; it also drops whatever the
    // singleton still held.
    mgr().re_init();
  }
  ~camera_mgr_test() override {
    mgr().reset();
    util_tween::instance().stop_shake();
  }

  static camera_mgr& mgr() { return camera_mgr::instance(); }

  // As a member it exists before the constructor body builds the scene and is still there while
  // the destructor body resets the manager.
  engine::app app_;
  engine::game_object* parent_ = nullptr;
  engine::game_object* camera_ = nullptr;
};

TEST_F(camera_mgr_test, the_camera_rectangle_follows_position_aspect_and_size) {
  // Half the width is 1.6 * 5 = 8, so a centre at x = 3 gives -5 and 11; half the height is 5
  // around y = 0.
  camera_->set_position({3.0f, 0.0f, 0.0f});
  const auto r = mgr().camera_rect();
  ASSERT_TRUE(r.has_value());
  EXPECT_FLOAT_EQ(r->left(), -5.0f);
  EXPECT_FLOAT_EQ(r->right(), 11.0f);
  EXPECT_FLOAT_EQ(r->top(), 5.0f);
  EXPECT_FLOAT_EQ(r->bottom(), -5.0f);
  EXPECT_FLOAT_EQ(mgr().camera_width(), 16.0f);
  EXPECT_FLOAT_EQ(mgr().camera_height(), 10.0f);
  // Without the tag there is no main camera, which empties the rectangle and zeroes the sizes.
  camera_->set_tag("");
  EXPECT_FALSE(mgr().camera_rect().has_value());
  EXPECT_FLOAT_EQ(mgr().camera_width(), 0.0f);
}

TEST_F(camera_mgr_test, a_refused_shake_leaves_the_running_one_and_a_new_one_restarts_from_zero) {
  ASSERT_TRUE(mgr().shake(0.5f, 1.0f));
  app_.step(FRAME);
  const engine::vec3 shaken = parent_->local_position();
  EXPECT_NE(shaken, engine::vec3{});
  EXPECT_FALSE(mgr().shake(0.0f, 1.0f));
  EXPECT_FALSE(mgr().shake(0.5f, 0.0f));
  // One tween and an unchanged position show that the refused calls neither added a shake nor
  // stopped the running one.
  EXPECT_EQ(engine::tween_count(parent_), 1);
  EXPECT_EQ(parent_->local_position(), shaken);

  parent_->set_local_position({2.0f, 2.0f, 0.0f});  // drifted away
  ASSERT_TRUE(mgr().shake(0.5f, 0.2f));
  // Read before the next step, so this is the reset made by shake itself and not yet a movement of
  // the new tween.
  EXPECT_EQ(parent_->local_position(), engine::vec3{});
  // 20 frames of 1/60 s are about 0.33 s, enough for the 0.2 s shake to end.
  for (int i = 0; i < 20; ++i) app_.step(FRAME);
  EXPECT_EQ(engine::tween_count(parent_), 0);
  EXPECT_NEAR(parent_->local_position().x, 0.0f, 1e-5f);
}

// The logic reads the view (a rush turns at its edges); the shake, which
// only runs with effects on, must not move it.
TEST_F(camera_mgr_test, a_shake_leaves_the_camera_rectangle_where_it_was) {
  camera_->set_local_position({3.0f, 1.0f, 0.0f});
  const auto still = mgr().camera_rect();
  ASSERT_TRUE(mgr().shake(0.5f, 1.0f));
  app_.step(FRAME);
  // With an unmoved parent the comparisons below would prove nothing.
  ASSERT_NE(parent_->local_position(), engine::vec3{});
  const auto shaken = mgr().camera_rect();
  ASSERT_TRUE(still && shaken);
  EXPECT_FLOAT_EQ(shaken->left(), still->left());
  EXPECT_FLOAT_EQ(shaken->top(), still->top());
}

TEST_F(camera_mgr_test, without_the_tagged_object_every_operation_answers_false) {
  mgr().reset();
  // The reset only drops the reference; the tag has to go too, or the next search would find the
  // object again.
  parent_->set_tag("");
  EXPECT_FALSE(mgr().set_camera_parent());
  EXPECT_FALSE(mgr().shake(0.5f, 1.0f));
  EXPECT_FALSE(mgr().stop_tween());
  EXPECT_FALSE(mgr().reset_pos());
  parent_->set_tag(camera_mgr::TAG_CAMERA_PARENT);
  EXPECT_TRUE(mgr().set_camera_parent());
  EXPECT_FALSE(mgr().set_camera_parent());  // already held
}

}  // namespace
}  // namespace ns_camera
