/*
 * Casts through chosen pixels at two overlapping boxes and checks which one is reported, then
 * repeats with the upper box inactive, with a point beside both and with no camera. The same hit
 * object is reused throughout, so each cast must overwrite the previous result.
 */
#include "engine/physics.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_camera.h"
#include "engine/ui_screen.h"

namespace engine {
namespace {

TEST(physics_raycast, hits_the_nearest_active_box_under_the_screen_point) {
  app a;
  set_screen_size({1000.0f, 1000.0f});  // camera size 5: 100 pixels a unit
  camera* cam = create_object("camera")->add_component<camera>();
  game_object* low = create_object("low");
  box_collider* low_box = low->add_component<box_collider>();
  // Spans x and y from -2 to 2, with its top face at z 0.5.
  low_box->set_size({4.0f, 4.0f, 1.0f});
  game_object* high = create_object("high");
  high->set_position({1.0f, 0.0f, 2.0f});
  high->set_local_scale({2.0f, 1.0f, 1.0f});
  box_collider* high_box = high->add_component<box_collider>();  // x from 0 to 2

  raycast_hit hit;
  ASSERT_EQ(physics_raycast(cam, {650.0f, 500.0f}, hit), 1);  // x 1.5: both, the higher wins
  EXPECT_EQ(hit.collider.get(), high_box);
  // The high box is centred at z 2 with depth 1, so its top face is at 2 + 0.5.
  EXPECT_FLOAT_EQ(hit.point.z, 2.5f);
  ASSERT_EQ(physics_raycast(cam, {350.0f, 500.0f}, hit), 1);  // x -1.5: the low box only
  EXPECT_EQ(hit.collider.get(), low_box);
  high->set_active(false);
  ASSERT_EQ(physics_raycast(cam, {650.0f, 500.0f}, hit), 1);
  EXPECT_EQ(hit.collider.get(), low_box);
  EXPECT_EQ(physics_raycast(cam, {900.0f, 500.0f}, hit), 0);  // x 4: nothing
  // The failed cast must also clear the collider left by the hit before it.
  EXPECT_FALSE(hit.collider);
  EXPECT_EQ(physics_raycast(nullptr, {500.0f, 500.0f}, hit), 0);
}

}  // namespace
}  // namespace engine
