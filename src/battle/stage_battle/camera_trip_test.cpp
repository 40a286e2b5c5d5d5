/*
 * Runs the camera trip on simulated time and checks where the sweep ends, how long it takes and
 * how a key cuts it short. Tests go in through enter_trip, then step the clock and compare the
 * camera's x with the state's own targets. Positions are camera centres, so a scroll bound of 11.4
 * means a camera at 6.4, one half width to its left.
 */
#include <gtest/gtest.h>

#include "battle/sides/util_team_enemy.h"
#include "battle/stage_battle/stage_battle_test_fixture.h"
#include "battle/stage_battle/state_camera_trip.h"
#include "engine/time.h"
#include "engine/ui_camera.h"

namespace ns_scene_game {
namespace {

using trip_state = state_camera_trip<scene_game>;

// The field runs from 0 to 40; the camera's half width is 5.
class camera_trip : public stage_battle_test {
 protected:
  static constexpr float HALF_WIDTH = 5.0f;

  // The battle type has to be set before start_scene, since the scene is built for it. The
  // returned reference points into that scene and is dead once the scene is destroyed.
  trip_state& enter_trip(map::map_enum::battle_type in_stage_type) {
    stage_->set_battle_type(in_stage_type);
    start_scene();
    engine::camera* camera = engine::camera::main();
    // Dividing by the aspect gives a half width of 5 whatever the window's shape, which the
    // expected positions rely on.
    camera->set_orthographic_size(HALF_WIDTH / camera->aspect());
    run_until(enums::CAMERA_TRIP, 5.0f);
    return *dynamic_cast<trip_state*>(scene_->get_state(enums::CAMERA_TRIP));
  }
  float camera_x() const { return engine::camera::main()->owner()->position().x; }
};

TEST_F(camera_trip, a_defended_crystal_bounds_the_sweep_on_the_right) {
  // The stage's OFFENSE makes the enemy defend.
  trip_state& trip = enter_trip(map::map_enum::OFFENSE);
  ns_scroll::scroll& scroll = *scene_->scroll();
  EXPECT_FLOAT_EQ(scroll.bound_right_origin(), 40.0f);
  struct row {
    float crystal;
    float bound;
  };
  // The bound is the crystal's x plus 1.4, capped at the original 40: 10 gives 11.4, while 39
  // would give 40.4 and stays at 40.
  for (const row each : {row{10.0f, 11.4f}, row{30.0f, 31.4f}, row{39.0f, 40.0f}}) {
    ns_team::util_team_enemy::instance().set_crystal_x(each.crystal);
    trip.reset_scroll();
    trip.init_scroll(&scroll);
    EXPECT_FLOAT_EQ(scroll.bound_right(), each.bound) << each.crystal;
    EXPECT_FLOAT_EQ(trip.find_right_pos(), each.bound - HALF_WIDTH) << each.crystal;
  }
}

TEST_F(camera_trip, an_attacking_enemy_is_swept_to_its_rightmost_unit_and_the_move_time_follows_the_distance) {
  // The camera stops at the rightmost unit + 1.4 - 5, kept within 0 and 35, and the time is 1 + 2
  // * distance / 30 from the start at 5. For 12 that is 8.4 and 1 + 2 * 3.4 / 30. For 2 the unit
  // at 3 is the rightmost: -0.6 becomes 0, and a target left of the start adds no time.
  struct row {
    float rightmost;
    float camera;
    float move_time;
  };
  // Full width: move_left 5, move_right 35.
  for (const row each : {row{12.0f, 8.4f, 1.0f + 2.0f * 3.4f / 30.0f}, row{2.0f, 0.0f, 1.0f}, row{60.0f, 35.0f, 3.0f}}) {
    SCOPED_TRACE(each.rightmost);
    trip_state& trip = enter_trip(map::map_enum::VS);
    sides_->add(team_enum::ENEMY_TEAM, {.x = 3.0f});
    sides_->add(team_enum::ENEMY_TEAM, {.x = each.rightmost});
    EXPECT_FLOAT_EQ(trip.find_right_pos(), each.camera);
    // NONE is a state the run does not reach, so the call simply lets the time pass: the 0.5 s
    // wait before the move, and a frame to enter it.
    run_until(enums::NONE, 0.5f + FRAME);
    ASSERT_EQ(trip.current_step(), trip_state::MOVE_RIGHT);
    EXPECT_NEAR(trip.target_time(), each.move_time, 1e-5f);
    run_until(enums::NONE, each.move_time);
    EXPECT_NEAR(camera_x(), each.camera, 1e-3f);
    // Each row needs a fresh scene. The pointer is cleared and a frame stepped so that the old one
    // is gone before enter_trip starts the next.
    engine::destroy(scene_->owner());
    scene_ = nullptr;
    step(FRAME);
  }
}

TEST_F(camera_trip, a_defending_enemy_is_swept_to_the_far_right_in_3_s_and_back) {
  trip_state& trip = enter_trip(map::map_enum::OFFENSE);
  run_until(enums::NONE, 0.5f + FRAME);
  ASSERT_EQ(trip.current_step(), trip_state::MOVE_RIGHT);
  EXPECT_FLOAT_EQ(trip.target_time(), 3.0f);
  // 3 s right, 1 s pause, 2 s left, then the game starts.
  const float rest = run_until(enums::READY, 10.0f);
  EXPECT_EQ(state(), enums::READY);
  // The 0.01 is the short wait between the sweep's completion and READY. Each step can end up to a
  // frame late, hence the tolerance in frames.
  EXPECT_NEAR(rest, 3.0f + 1.0f + 2.0f + 0.01f, 3.0f * FRAME);
  EXPECT_NEAR(camera_x(), HALF_WIDTH, 1e-3f);
  EXPECT_TRUE(scene_->scroll()->enabled());
}

TEST_F(camera_trip, the_sweep_keeps_its_real_time_at_game_speed_3) {
  trip_state& trip = enter_trip(map::map_enum::OFFENSE);
  engine::set_time_scale(3.0f);
  run_until(enums::NONE, 0.5f + FRAME);
  ASSERT_EQ(trip.current_step(), trip_state::MOVE_RIGHT);
  run_until(enums::NONE, 1.0f);
  const float right = trip.find_right_pos();
  // On scaled time, one real second at speed 3 would already finish the 3 s move.
  EXPECT_LT(camera_x(), right - 5.0f) << "a third of the way into its 3 s, not at its end";
  run_until(enums::NONE, 2.0f);
  EXPECT_NEAR(camera_x(), right, 1e-3f);
  // The time scale belongs to the engine and not to the scene, so the test puts it back itself.
  engine::set_time_scale(1.0f);
}

TEST_F(camera_trip, a_key_completes_the_sweep_0_01_s_later_and_a_second_one_is_ignored) {
  trip_state& trip = enter_trip(map::map_enum::VS);
  run_until(enums::NONE, 1.0f);
  ASSERT_EQ(trip.current_step(), trip_state::MOVE_RIGHT);
  EXPECT_TRUE(trip.set_complete());
  EXPECT_FALSE(trip.set_complete());
  EXPECT_NEAR(camera_x(), HALF_WIDTH, 1e-3f);
  EXPECT_TRUE(scene_->scroll()->enabled());
  // The two steps lie on either side of the 0.01 s wait: 0.005 is too early, 0.011 in total is
  // enough.
  step(0.005f);
  EXPECT_EQ(state(), enums::CAMERA_TRIP);
  step(0.006f);
  EXPECT_EQ(state(), enums::READY);
}

}  // namespace
}  // namespace ns_scene_game
