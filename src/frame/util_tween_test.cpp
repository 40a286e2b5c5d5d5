/*
 * Checks when a shake is refused, that it ends on time with the object back at its start, and that
 * pausing stops it. Time advances through run_seconds, and each test uses one object placed at (1,
 * 2, 0).
 */
#include "frame/util_tween.h"

#include <gtest/gtest.h>

#include "engine/tween.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_test_fixture.h"

namespace {

class util_tween_test : public game_info_test::settings_fixture {
 protected:
  util_tween_test() {
    target_ = engine::create_object("target");
    target_->set_position({1.0f, 2.0f, 0.0f});
  }
  // The shake and battle managers are single instances that outlive a test, so a running shake or
  // sleep mode would carry over into the next one.
  ~util_tween_test() override {
    util_tween::instance().stop_shake();
    battle_mgr::instance().set_is_sleep_mode(false);
  }

  util_tween& tween() { return util_tween::instance(); }
  // The shake takes its offsets back in float steps.
  void expect_at_rest() const {
    EXPECT_NEAR(target_->position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(target_->position().y, 2.0f, 1e-5f);
  }
  engine::game_object* target_ = nullptr;
};

TEST_F(util_tween_test, shake_is_refused_with_effects_off_in_sleep_mode_and_for_bad_arguments) {
  mgr().use_effect_set(false, false);
  EXPECT_EQ(tween().shake(target_, 0.5f, 1.0f), 0);
  mgr().use_effect_set(true, false);
  battle_mgr::instance().set_is_sleep_mode(true);
  EXPECT_EQ(tween().shake(target_, 0.5f, 1.0f), 0);
  battle_mgr::instance().set_is_sleep_mode(false);
  // Effects are on and sleep mode is off from here, so each remaining 0 comes from the arguments
  // alone.
  EXPECT_EQ(tween().shake(target_, 0.0f, 1.0f), 0);
  EXPECT_EQ(tween().shake(target_, 0.5f, 0.0f), 0);
  EXPECT_EQ(tween().shake(nullptr, 0.5f, 1.0f), 0);
  EXPECT_FALSE(tween().is_shake_ing());
  EXPECT_EQ(engine::tween_count(target_), 0);
}

TEST_F(util_tween_test, a_shake_runs_for_its_time_and_leaves_the_position_where_it_was) {
  ASSERT_EQ(tween().shake(target_, 0.5f, 0.5f), 1);
  run_seconds(0.25f);
  EXPECT_TRUE(tween().is_shake_ing());
  EXPECT_NE(target_->position(), (engine::vec3{1.0f, 2.0f, 0.0f}));
  // 0.25 + 0.35 = 0.6 seconds in total, past the shake's 0.5, so both the timer and the tween are
  // over.
  run_seconds(0.35f);
  EXPECT_FALSE(tween().is_shake_ing());
  expect_at_rest();
}

TEST_F(util_tween_test, pausing_the_game_stops_the_shake_and_clears_the_flag) {
  game_info_links links;
  links.stop_camera_shake = [] { util_tween::instance().stop_shake(); };
  mgr().set_links(links);
  ASSERT_EQ(tween().shake(target_, 0.5f, 2.0f), 1);
  run_seconds(0.1f);
  // Just 0.1 of the 2 seconds has run, so the flag must be cleared by the pause link and not by
  // the timer.
  mgr().set_is_pause(true);
  EXPECT_FALSE(tween().is_shake_ing());
  EXPECT_EQ(engine::tween_count(target_), 0);
  expect_at_rest();
  // The flag is already clear, so a second stop answers 0.
  EXPECT_EQ(tween().stop_shake(), 0);
  mgr().set_is_pause(false);
}

}  // namespace
