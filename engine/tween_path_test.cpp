// The path tween and the rigid body the projectiles use.
#include "engine/tween_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/path_curve.h"
#include "engine/rigid_body.h"

namespace engine {
namespace {

TEST(tween_path, passes_through_every_point_and_steps_each_frame) {
  app a;
  game_object* o = create_object("o");
  const std::vector<vec3> points = {{0, 0, 0}, {2, 3, 0}, {4, 0, 0}};
  // Three points make two segments, so t 0.5 scales to 1.0, the start of the second one: the
  // middle point itself, y 3.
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
  // The step callback runs once a frame, the completing frame included.
  EXPECT_EQ(steps, 2);
  EXPECT_FLOAT_EQ(o->position().x, 4.0f);
  // One point spans no segment, so the start is refused.
  EXPECT_EQ(tween_path(o, {{1, 1, 1}}, p, nullptr), -1);
}

// The curve as first written, evaluated in one go; the tween's precomputed
// segments must give the very same floats, since projectiles move by it.
vec3 catmull_rom_written_out(const std::vector<vec3>& in_points, float in_t) {
  const int segments = static_cast<int>(in_points.size()) - 1;
  const float t = std::clamp(in_t, 0.0f, 1.0f);
  if (t >= 1.0f) return in_points.back();
  const float scaled = t * static_cast<float>(segments);
  const int i = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
  // Clamping the index doubles the end points: in the first segment p(-1) is p(0), in the last p(i
  // + 2) is the last point.
  const auto p = [&](int k) { return in_points[static_cast<size_t>(std::clamp(k, 0, segments))]; };
  const float u = scaled - static_cast<float>(i), u2 = u * u, u3 = u2 * u;
  const auto axis = [&](float a, float b, float c, float d) {
    return 0.5f * ((2.0f * b) + (-a + c) * u + (2.0f * a - 5.0f * b + 4.0f * c - d) * u2 +
                   (-a + 3.0f * b - 3.0f * c + d) * u3);
  };
  // At u 0 the formula leaves b and at u 1 it leaves c, so neighbouring segments meet on the
  // points.
  const vec3 a = p(i - 1), b = p(i), c = p(i + 1), d = p(i + 2);
  return {axis(a.x, b.x, c.x, d.x), axis(a.y, b.y, c.y, d.y), axis(a.z, b.z, c.z, d.z)};
}

TEST(tween_path, the_precomputed_curve_gives_the_same_floats_as_the_formula) {
  // Two points use both doubled ends in one segment; the five-point path repeats a point and has
  // uneven gaps.
  const std::vector<std::vector<vec3>> paths = {
      {{0, 0, 0}, {4, 0, 0}},
      {{0, 0, 0}, {2, 3, 0}, {4, 0, 0}},
      {{-1.5f, 0.3f, 2}, {0.7f, 9.1f, -1}, {0.7f, 9.1f, -1}, {13.25f, -4.4f, 0.5f}, {20, 1e-3f, 7}},
  };
  // Includes values outside 0..1, which are clamped, and both sides of a joint: with four segments
  // 0.75 scales to 3, where the last one starts.
  const float ts[] = {-0.5f, 0.0f, 1e-7f, 0.1f, 0.25f, 1.0f / 3.0f, 0.5f, 0.7499999f, 0.75f, 0.9999999f, 1.0f, 2.0f};
  for (const auto& points : paths) {
    const detail::path_curve curve(points);
    for (const float t : ts) {
      const vec3 want = catmull_rom_written_out(points, t);
      for (const vec3 got : {curve.point(t), path_point(points, t)}) {
        // Exact equality on purpose: EXPECT_FLOAT_EQ would let a few units in the last place
        // through.
        EXPECT_EQ(got.x, want.x) << points.size() << " points, t " << t;
        EXPECT_EQ(got.y, want.y) << points.size() << " points, t " << t;
        EXPECT_EQ(got.z, want.z) << points.size() << " points, t " << t;
      }
    }
  }
}

TEST(rigid_body, moves_forward_by_its_impulse_and_falls_only_with_gravity) {
  app a;
  game_object* o = create_object("o");
  o->set_rotation(90.0f);
  auto* body = o->add_component<rigid_body>();
  body->set_use_gravity(false);
  body->set_mass(2.0f);
  // Impulse 8 on mass 2 gives speed 4, and half a second of it gives 2 units, along +y since the
  // object is turned by 90.
  body->add_forward_impulse(8.0f);
  a.step(0.5f);
  EXPECT_NEAR(o->position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(o->position().y, 2.0f, 1e-5f);
  // Clears the speed left from the impulse, so only gravity can bring y below 2.
  body->set_velocity({});
  body->set_use_gravity(true);
  a.step(0.5f);
  EXPECT_LT(o->position().y, 2.0f);
}

}  // namespace
}  // namespace engine
