// The path tween and the rigid body the projectiles use.
#include "engine/tween_path.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/rigid_body.h"

namespace engine {
namespace {

TEST(tween_path, passes_through_every_point_and_steps_each_frame) {
  app a;
  game_object* o = create_object("o");
  const std::vector<vec3> points = {{0, 0, 0}, {2, 3, 0}, {4, 0, 0}};
  EXPECT_FLOAT_EQ(path_point(points, 0.5f).y, 3.0f);
  EXPECT_FLOAT_EQ(path_point(points, 1.0f).x, 4.0f);
  int steps = 0;
  bool done = false;
  tween_params p;
  p.duration = 1.0f;
  p.on_complete = [&] { done = true; };
  ASSERT_GT(tween_path(o, points, p, [&] { ++steps; }), 0);
  a.step(0.5f);
  EXPECT_FLOAT_EQ(o->position().y, 3.0f);
  a.step(0.5f);
  EXPECT_TRUE(done);
  EXPECT_EQ(steps, 2);
  EXPECT_FLOAT_EQ(o->position().x, 4.0f);
  EXPECT_EQ(tween_path(o, {{1, 1, 1}}, p, nullptr), -1);
}

TEST(rigid_body, moves_forward_by_its_impulse_and_falls_only_with_gravity) {
  app a;
  game_object* o = create_object("o");
  o->set_rotation(90.0f);
  auto* body = o->add_component<rigid_body>();
  body->set_use_gravity(false);
  body->set_mass(2.0f);
  body->add_forward_impulse(8.0f);
  a.step(0.5f);
  EXPECT_NEAR(o->position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(o->position().y, 2.0f, 1e-5f);
  body->set_velocity({});
  body->set_use_gravity(true);
  a.step(0.5f);
  EXPECT_LT(o->position().y, 2.0f);
}

}  // namespace
}  // namespace engine
