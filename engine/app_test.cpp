/*
 * Runs the app frame by frame through step() and run(), and checks the order of a frame's phases,
 * its clocks, the rules for hooks, where a run ends and the local services. In the frame-order
 * test a component, tick hooks, a scene builder and a scene listener append to one shared log, so
 * the log's order is the frame's order. That log is global and outlives an app, so the test clears
 * it before reading. Free functions such as frame_count() and services() are called while a test's
 * app is alive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/tween.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> g_log;

// Writes every step of the frame it takes part in.
class frame_probe : public component {
  // Both routines begin in the first step and wait there for the next frame, so what they log
  // falls in the second step, the one the test looks at.
  void start() override {
    g_log.push_back("start");
    start_routine(waits());
    start_routine(waits_end());
  }
  void update() override { g_log.push_back("update"); }
  void late_update() override { g_log.push_back("late_update"); }
  void on_destroy() override { g_log.push_back("destroy"); }
  routine waits() {
    co_await next_frame();
    g_log.push_back("routine");
  }
  // Asks for the destruction and the new scene at the very end of the frame; the test expects both
  // to be carried out before the same step returns.
  routine waits_end() {
    co_await next_frame();
    co_await end_of_frame();
    g_log.push_back("end_of_frame");
    destroy(owner());
    load_scene("next");
  }
};

TEST(app, ticks_a_frame_in_the_documented_order) {
  g_log.clear();
  app a;
  a.register_scene("next", [] { g_log.push_back("scene built"); });
  a.add_scene_listener([](const std::string& in_name) { g_log.push_back("scene " + in_name); });
  // Registered backwards: the phase decides, not the registration.
  const tick_phase phases[] = {tick_phase::http, tick_phase::async_loads, tick_phase::skeletons,
                               tick_phase::tweens, tick_phase::input};
  const char* names[] = {"http", "async_loads", "skeletons", "tweens", "input"};
  for (int i = 0; i < 5; ++i)
    a.add_tick_hook(phases[i], [name = std::string(names[i])] { g_log.push_back(name); });
  // Shares the input phase with the "input" hook but is added later, so it logs second. The count
  // rises after this phase: in the second step frame_count() is still 1, which gives "frame 2".
  a.add_tick_hook(tick_phase::input, [] { g_log.push_back("frame " + std::to_string(frame_count() + 1)); });

  create_object("probe")->add_component<frame_probe>();
  a.step(0.1f);
  // Drops the first step's entries, "start" among them, so the list below holds one whole frame
  // and nothing else.
  g_log.clear();
  a.step(0.1f);
  EXPECT_THAT(g_log, ElementsAre("input", "frame 2", "update", "routine", "late_update", "tweens", "skeletons",
                                 "async_loads", "http", "end_of_frame", "destroy", "scene built", "scene next"));
}

TEST(app, advances_time_with_the_scale_set_before_the_frame) {
  app a;
  // A negative scale is refused with 0 and leaves the scale at 1, as the first step's time shows.
  EXPECT_EQ(a.set_time_scale(-1.0f), 0);
  a.step(0.5f);
  EXPECT_EQ(set_time_scale(2.0f), 1);
  EXPECT_FLOAT_EQ(time_scale(), 2.0f);
  EXPECT_FLOAT_EQ(current_time().scale, 1.0f) << "this frame keeps its scale";
  a.step(0.5f);
  a.step(-3.0f);
  EXPECT_EQ(frame_count(), 3);
  EXPECT_FLOAT_EQ(delta_time(), 0.0f) << "a negative frame time counts as none";
  // Scaled time is 0.5 * 1 + 0.5 * 2 + 0 = 1.5, while the unscaled clocks add 0.5 + 0.5 + 0 = 1.0.
  // The step of -3 still counts as a frame.
  EXPECT_DOUBLE_EQ(time_since_start(), 1.5);
  EXPECT_DOUBLE_EQ(current_time().unscaled_time, 1.0);
  EXPECT_DOUBLE_EQ(realtime_since_startup(), 1.0);
}

// The unpaced loop steps frames of 1/60 s however long they really take:
// the game's clocks count the frames, the wall clock what really passed.
TEST(app, the_unpaced_loop_counts_frames_on_the_game_clocks_and_real_time_on_the_wall_clock) {
  app a;
  a.run({.frames = 3, .fixed_step = true, .after_frame = [] {
           std::this_thread::sleep_for(std::chrono::milliseconds(30));
           return true;
         }});
  EXPECT_NEAR(realtime_since_startup(), 3.0 / 60.0, 1e-6);
  // The bound takes one frame of 1/60 s and two of the three sleeps, about 0.077 s, which is
  // already more than the 0.05 s on the game clocks.
  EXPECT_GE(wall_time_since_startup(), 1.0 / 60.0 + 0.060);
  // A step says how much wall time passed, or passes its frame time.
  const double wall = wall_time_since_startup();
  a.step(0.5f, 2.0);
  EXPECT_DOUBLE_EQ(wall_time_since_startup() - wall, 2.0);
  a.step(0.5f);
  EXPECT_DOUBLE_EQ(wall_time_since_startup() - wall, 2.5);
  EXPECT_NEAR(realtime_since_startup(), 3.0 / 60.0 + 1.0, 1e-6);
}

TEST(app, hooks_can_be_removed_from_inside_and_step_refuses_to_nest) {
  app a;
  int runs = 0;
  int nested = -1;
  int id = 0;
  // The hook captures id by reference because the number is known only after add_tick_hook
  // returns. nested starts at -1, so the 0 checked below must come from the refused inner step.
  id = a.add_tick_hook(tick_phase::tweens, [&] {
    ++runs;
    nested = a.step(0.1f);
    a.remove_tick_hook(id);
  });
  EXPECT_GT(id, 0);
  EXPECT_EQ(a.add_tick_hook(tick_phase::END, [] {}), 0);
  EXPECT_EQ(a.add_tick_hook(tick_phase::input, nullptr), 0);
  a.step(0.1f);
  a.step(0.1f);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(nested, 0);
  // The hook has already removed itself, so a second removal finds nothing and answers 0.
  EXPECT_EQ(a.remove_tick_hook(id), 0);
}

// A hook in the tweens phase sees the frame's tween advance whether the
// tween system was made before the hook or after it (by the first tween).
TEST(app, an_engine_system_runs_first_in_its_phase_however_late_it_was_made) {
  for (const bool system_first : {true, false}) {
    SCOPED_TRACE(system_first);
    app a;
    game_object* moved = create_object("moved");
    game_object* early = create_object("early");
    tween_params brief;
    brief.duration = 0.1f;
    tween_params long_move;
    // This short tween makes the tween system before the hook is added; in the other round
    // tween_move makes it afterwards.
    if (system_first) tween_value(early, 0.0f, 1.0f, brief, {});
    std::vector<float> seen;
    a.add_tick_hook(tick_phase::tweens, [&] { seen.push_back(moved->position().x); });
    tween_move(moved, {1.0f, 0.0f, 0.0f}, long_move);
    a.step(0.25f);
    a.step(0.25f);
    // A hook that ran ahead of the tweens would see 0 and 0.25 here, one step behind.
    EXPECT_THAT(seen, ElementsAre(0.25f, 0.5f));
  }
}

TEST(app, run_stops_at_the_frame_count_or_on_quit) {
  app a;
  EXPECT_EQ(a.run({.frames = 5, .fixed_step = true}), 5);
  EXPECT_EQ(frame_count(), 5);
  a.add_tick_hook(tick_phase::input, [&] {
    // The count lags by one in the input phase: frame 6 sees 5 and frame 7 sees 6, so quit comes
    // in the second frame of the next run, which is still finished and counted.
    if (frame_count() == 6) services().quit();
  });
  EXPECT_EQ(a.run({.frames = -1, .fixed_step = true}), 2);
}

TEST(app, the_local_services_record_and_answer_what_tests_set) {
  auto owned = std::make_unique<local_app_services>();
  // The app takes over the pointer below, so this reference is kept to read the records and holds
  // while the app lives.
  local_app_services& local = *owned;
  app a({.services = std::move(owned)});
  local.set_system_language("Korean");
  services().open_url("https://example.invalid/terms");
  set_target_frame_rate(60);
  services().set_sleep_timeout(app_services::NEVER_SLEEP);
  EXPECT_EQ(services().system_language(), "Korean");
  EXPECT_THAT(local.opened_urls(), ElementsAre("https://example.invalid/terms"));
  EXPECT_EQ(target_frame_rate(), 60);
  EXPECT_EQ(local.sleep_timeout(), app_services::NEVER_SLEEP);
  EXPECT_FALSE(local.quit_requested());
}

}  // namespace
}  // namespace engine
