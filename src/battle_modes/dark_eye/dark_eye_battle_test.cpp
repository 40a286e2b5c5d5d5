// The dark eye's scene "dark_eye" built by its own builder over the real
// sides of the stage battle's fixture, as the current scene 24, with the
// stage definitions and an empty period; the requests the transport took
// are recorded.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "battle/frame/util_battle_time.h"
#include "battle/stage_battle/stage_battle_test_fixture.h"
#include "battle_modes/dark_eye/brain.h"
#include "battle_modes/dark_eye/controller.h"
#include "battle_modes/dark_eye/scene_dark_eye.h"
#include "battle_modes/dark_eye/scene_dark_eye_build.h"
#include "engine/time.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "network/session.h"

namespace ns_scene_dark_eye {
namespace {

constexpr int32_t STAR_STONE = ns_scene::scene_enum::DARK_EYE_STAR_STONE;
using states = enums;

// The first value under the key; "<missing>" keeps an absent field apart from one sent empty.
std::string field(const lib_network::form_data& in_form, const std::string& in_key) {
  for (const auto& each : in_form)
    if (each.key == in_key) return each.value;
  return "<missing>";
}

// Runs the whole mode by stepping frames: start_mode builds the scene, run_mode_to_battle brings
// it into BATTLE, and the tests then end the fight their own way. Requests the transport accepted
// pile up in sent_, in order, for the checks afterwards.
class dark_eye_battle : public ns_scene_game::stage_battle_test {
 protected:
  void SetUp() override {
    stage_battle_test::SetUp();
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    ns_dark_eye::dark_eye_mgr::instance().util_data().init();
    ns_dark_eye::dark_eye_info_mgr::instance().reset();
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    // Set before the scene is built, since game_data looks up its level by the current scene
    // index.
    ns_scene::scene_mgr::instance()->reset_scene(STAR_STONE);
    accepted_ = transport_->net().event_request_accepted.connect(
        [this](const std::string& in_name, const lib_network::form_data& in_form) { sent_.emplace_back(in_name, in_form); });
  }
  void TearDown() override {
    // Dropped first, so requests accepted during the teardown no longer reach sent_.
    accepted_ = {};
    // Time scale and game speed are global and would carry over into the next test.
    engine::set_time_scale(1.0f);
    game_info_mgr::instance().game_speed_battle_set(1.0f);
    if (mode_scene_ != nullptr) engine::destroy(mode_scene_->owner());
    mode_scene_ = nullptr;
    ns_dark_eye::dark_eye_info_mgr::instance().reset();
    stage_battle_test::TearDown();
  }
  void start_mode() {
    build_scene_dark_eye();
    mode_scene_ = engine::find(scene_dark_eye::ROOT_NAME)->get_component<scene_dark_eye>();
    // Gives the brain up to ten frames to leave NONE; a scene that never starts shows up in the
    // state checks of the tests.
    for (int i = 0; i < 10 && mode_state() == states::NONE; ++i) step(FRAME);
  }
  int mode_state() const {
    // NONE also stands for a missing scene or brain, so the state can be asked for at any time.
    const brain* owner = mode_scene_ != nullptr ? mode_scene_->brain_concrete() : nullptr;
    return owner != nullptr ? owner->current_state_type() : states::NONE;
  }
  // Returns the sum of the step lengths, not scaled by the time scale. Running out of time is not
  // reported as such: the result is then about in_max_seconds, and the caller has to check the
  // state or the time.
  float run_mode_until(int in_state, float in_max_seconds, float in_frame = FRAME) {
    float spent = 0.0f;
    while (mode_state() != in_state && spent < in_max_seconds) {
      step(in_frame);
      spent += in_frame;
    }
    return spent;
  }
  // Standing units on both sides keep the fight going until the test ends it.
  void run_mode_to_battle() {
    run_mode_until(states::CAMERA_TRIP, 5.0f);
    add_idle_units();
    engine::input::feed_key(engine::key_code::mouse0, true);
    // The press gets a frame of its own, as a press and release fed without a step between them
    // could go unnoticed.
    step(FRAME);
    engine::input::feed_key(engine::key_code::mouse0, false);
    run_mode_until(states::BATTLE, 5.0f);
  }
  controller& mode_control() const { return *mode_scene_->controller_concrete(); }
  // The clear seconds of the one result report, "" when none went out.
  std::string reported() const {
    // Finds the oldest report, so a test with a second battle must clear sent_ in between.
    for (const auto& [name, form] : sent_)
      if (name == "dark_eye_result_req") return field(form, "clear_sec");
    return "";
  }

  scene_dark_eye* mode_scene_ = nullptr;
  std::vector<std::pair<std::string, lib_network::form_data>> sent_;
  subscription accepted_;
};

TEST_F(dark_eye_battle, the_clear_seconds_follow_the_battle_clock_at_game_speed_and_the_banner_waits_2_s_unscaled) {
  constexpr float SPEED = 2.0f;
  game_info_mgr::instance().game_speed_battle_set(SPEED);
  start_mode();
  run_mode_to_battle();
  ASSERT_EQ(mode_state(), states::BATTLE);
  engine::set_time_scale(SPEED);
  // About 600 steps of 0.05 s; at scale 2 they put some 60 s on the battle clock.
  for (float real = 0.0f; real < 30.0f; real += 0.05f) step(0.05f);
  // A clear needs a kill: without this set_clear would answer false and the battle would end in
  // FAIL.
  mode_control().set_enemy_kill_count(1);
  ASSERT_TRUE(mode_control().set_clear());
  const int32_t seconds = mode_scene_->clear_time();
  EXPECT_NEAR(seconds, 60, 1) << "30 s of real time at speed 2";
  // If the banner followed the time scale, its 2 s would pass in 1 s of steps at speed 2.
  EXPECT_NEAR(run_mode_until(states::CLEAR_RESULT, 5.0f), 2.0f, 2.0f * FRAME) << "unscaled";
  EXPECT_EQ(mode_scene_->clear_time(), seconds) << "the clock stood still after BATTLE";
  EXPECT_EQ(reported(), std::to_string(seconds)) << "the period's first report";
}

TEST_F(dark_eye_battle, the_clock_takes_the_nearest_second_and_an_exact_half_to_the_even_one) {
  // 40.5 and 41.5 are exact in a float, so both are true halves: they go to the even 40 and 42,
  // where rounding halves up would give 41 and 42.
  const std::vector<std::pair<float, int32_t>> rows = {{40.4f, 40}, {40.5f, 40}, {41.5f, 42}};
  for (const auto& [used, seconds] : rows) {
    ns_scene_ingame::util_battle_time clock;
    clock.reset(scene_dark_eye::BATTLE_TIME);
    clock.update(used);
    EXPECT_EQ(clock.clear_time(), seconds) << used;
  }
}

TEST_F(dark_eye_battle, a_time_out_and_a_beaten_side_without_a_kill_both_report_minus_one) {
  constexpr float SPEED = 3.0f;
  game_info_mgr::instance().game_speed_battle_set(SPEED);
  start_mode();
  run_mode_to_battle();
  engine::set_time_scale(SPEED);
  // With 1.0 s left, 299 s of battle time have passed, which at speed 3 takes about 99.7 s of
  // steps; the limit of 400 s leaves ample room.
  EXPECT_NEAR(run_mode_until(states::FAIL, 400.0f, 0.05f), 299.0f / SPEED, 0.1f) << "over at 1.0 s left";
  run_mode_until(states::FAIL_RESULT, 5.0f);
  EXPECT_EQ(reported(), "-1");

  // The period's play stage is set now: a second failure is shown without a request.
  ns_dark_eye::dark_eye_info_mgr::instance().set_play_scene_index(STAR_STONE);
  // Without this reported() would find the "-1" of the first battle again.
  sent_.clear();
  // The reset event starts the same scene over, so start_mode is not called a second time.
  game_event_mgr::instance().dispatch_game_reset();
  run_mode_to_battle();
  // No kill was counted in this battle, so the clear is refused and turns into a failure.
  EXPECT_FALSE(mode_control().set_clear());
  EXPECT_EQ(mode_state(), states::FAIL);
  run_mode_until(states::FAIL_RESULT, 5.0f);
  EXPECT_EQ(reported(), "");
  // Leaving out the second report is a normal course and must not end in the error path that a
  // differing play stage takes.
  EXPECT_FALSE(ns_network::session::instance().need_relogin());
}

TEST_F(dark_eye_battle, a_report_for_another_play_stage_goes_to_the_server_error_path_with_the_scene) {
  // The play stage now differs from the scene being played, which is what makes the report fail.
  ns_dark_eye::dark_eye_info_mgr::instance().set_play_scene_index(ns_scene::scene_enum::DARK_EYE_RUBY);
  start_mode();
  run_mode_to_battle();
  mode_control().set_enemy_kill_count(1);
  mode_control().set_clear();
  run_mode_until(states::CLEAR_RESULT, 5.0f);
  EXPECT_TRUE(ns_network::session::instance().need_relogin());
  // Stops the test here if nothing was sent, since back() on an empty vector is undefined.
  ASSERT_FALSE(sent_.empty());
  EXPECT_EQ(sent_.back().first, "debug_log_req");
  EXPECT_EQ(field(sent_.back().second, "str"), "dark_eye_result. clear : 24");
}

TEST_F(dark_eye_battle, with_auto_progress_the_battle_starts_on_the_trips_first_frame_without_the_sweep) {
  // Set before the scene starts, so that the trip's first frame already finds it.
  battle_mgr::instance().set_auto_type(game_enum::NEXT_LV_LAST_LV_REPEAT);
  // Declared before the subscription, whose handler writes to it, and so destroyed after it.
  std::vector<int> banners;
  subscription on_text = game_event_mgr::instance().event_text_show.connect([&](game_enum::text_type in_type) {
    banners.push_back(in_type);
    return true;
  });
  start_mode();
  run_mode_until(states::CAMERA_TRIP, 5.0f);
  ASSERT_EQ(mode_state(), states::CAMERA_TRIP);
  EXPECT_EQ(banners, std::vector<int>{game_enum::START});
  // A single frame without any key press is enough to leave the trip.
  step(FRAME);
  EXPECT_EQ(mode_state(), states::READY);
}

}  // namespace
}  // namespace ns_scene_dark_eye
