/*
 * Steps an app by hand in quarter-second ticks and checks when a particle system counts as alive.
 * One test plays a parent, which starts its child too, and follows both across pause and double
 * speed; the other covers looping, stopping and odd setter input.
 */
#include "engine/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/time.h"

namespace engine {
namespace {

constexpr float DT = 0.25f;

TEST(particle_system, stays_alive_for_duration_plus_lifetime_of_scaled_time_counting_its_children) {
  app a;
  game_object* root = create_object("fx");
  auto* main = root->add_component<particle_system>();
  main->set_duration(0.5f);
  main->set_start_lifetime(0.25f);
  auto* child = create_object("spark", root)->add_component<particle_system>();
  child->set_duration(1.0f);
  child->set_start_lifetime(0.5f);
  EXPECT_FALSE(main->is_alive());
  main->play();
  EXPECT_TRUE(child->is_playing());
  a.step(DT);
  a.step(DT);
  a.step(DT);
  EXPECT_FALSE(main->is_alive(false));  // 0.75 s: its own play is over
  EXPECT_TRUE(main->is_alive());        // the child runs to 1.5 s
  set_time_scale(0.0f);
  for (int i = 0; i < 8; ++i) a.step(DT);
  EXPECT_TRUE(main->is_alive());  // a pause holds it
  // Scaled time stands at 0.75 s here; two steps add 2 * 0.25 * 2 = 1 s, and 1.75 s is past the
  // child's end at 1.0 + 0.5 s.
  set_time_scale(2.0f);
  a.step(DT);
  a.step(DT);
  EXPECT_FALSE(main->is_alive());
}

TEST(particle_system, loops_until_stopped_and_keeps_a_sorted_start_size_range) {
  app a;
  auto* p = create_object("fx")->add_component<particle_system>();
  p->set_loop(true);
  p->play();
  for (int i = 0; i < 20; ++i) a.step(DT);
  EXPECT_TRUE(p->is_alive());
  p->stop();
  EXPECT_FALSE(p->is_alive());
  EXPECT_EQ(p->set_start_size(2.0f, 0.5f), 1);
  EXPECT_EQ(p->start_size_min(), 0.5f);
  EXPECT_EQ(p->start_size_max(), 2.0f);
  // NaN cannot be ordered against the other end, so the call answers 0.
  EXPECT_EQ(p->set_start_size(NAN, 1.0f), 0);
  p->set_duration(-3.0f);
  EXPECT_EQ(p->duration(), 0.0f);
}

}  // namespace
}  // namespace engine
