/*
 * Drives routines through an app that is stepped by hand, and checks in which frame and in what
 * order each one goes on. The host component supplies coroutines that record frame counts or log
 * lines, and the fixture gives a test its own app with one host in it. A test starts a routine,
 * whose first step runs inside the start call, then steps the app by a fixed delta and compares
 * the records. The stopping tests also read the host's freed flag, which a guard inside the
 * coroutine sets when its frame is destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/routine.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Sets a flag when the routine's frame is freed, so tests see a stop free it.
struct frame_guard {
  // Must outlive the guard: the destructor writes through it without a check.
  bool* freed;
  ~frame_guard() { *freed = true; }
};

class host : public component {
 public:
  std::vector<int64_t> resumed;  // frame counts at which the routine went on
  // Never set back to false, so it tells of the first freed frame only; a test that reads it needs
  // a fresh host.
  bool freed = false;

  // The guard is a local of the coroutine, so it is destroyed when the body ends or when a
  // suspended frame is destroyed by a stop. With in_times 3 the body records three counts and ends
  // within the third resume.
  routine every_frame(int in_times) {
    frame_guard guard{&freed};
    for (int i = 0; i < in_times; ++i) {
      co_await next_frame();
      resumed.push_back(frame_count());
    }
  }
  // The awaiter is taken by value, so it lives in the coroutine frame for the whole wait.
  routine after(wait_awaiter in_wait) {
    frame_guard guard{&freed};
    co_await in_wait;
    resumed.push_back(frame_count());
  }
  // The coroutine frame keeps only a reference to the log, so the log must outlive every step that
  // still writes to it.
  routine child(std::vector<std::string>& io_log) {
    io_log.push_back("child begins");
    co_await next_frame();
    io_log.push_back("child ends");
  }
  // Awaiting the child runs its first step at once, and the parent goes on in the same frame in
  // which the child ends.
  routine parent(std::vector<std::string>& io_log) {
    io_log.push_back("parent begins");
    co_await child(io_log);
    io_log.push_back("parent goes on");
    co_await next_frame();
    io_log.push_back("parent ends");
  }
  // Stops its own routine while that routine is running. The -1 marks the rest of the step; a
  // frame count after it would mean that the routine was wrongly resumed.
  routine disables_itself() {
    frame_guard guard{&freed};
    set_enabled(false);
    resumed.push_back(-1);  // a stopped routine runs on to its next wait
    co_await next_frame();
    resumed.push_back(frame_count());
  }
};

struct fixture {
  // Members are initialised in declaration order, so the app exists by the time create_object is
  // called, which is not handed the app.
  app a;
  host* h = create_object("host")->add_component<host>();
};

TEST(routine, first_step_runs_inside_start_then_once_per_frame) {
  fixture f;
  std::vector<std::string> log;
  // A coroutine lambda reaches its captures through the closure object, so the closure is kept in
  // a named variable that outlives the wait. With a temporary closure the second step would read
  // dangling captures.
  auto start_logged = [&]() -> routine {
    log.push_back("first step");
    co_await next_frame();
    log.push_back("second step");
  };
  routine_handle handle = f.h->start_routine(start_logged());
  EXPECT_THAT(log, ElementsAre("first step"));
  EXPECT_TRUE(handle.running());
  f.a.step(0.1f);
  EXPECT_THAT(log, ElementsAre("first step", "second step"));
  EXPECT_FALSE(handle.running());

  f.h->start_routine(f.h->every_frame(3));
  // One frame has already run, so these steps are frames 2 to 5: three resumes at 2, 3 and 4, and
  // one frame more to show that nothing follows.
  for (int i = 0; i < 4; ++i) f.a.step(0.1f);
  EXPECT_THAT(f.h->resumed, ElementsAre(2, 3, 4));
  EXPECT_TRUE(f.h->freed);
}

TEST(routine, scaled_seconds_follow_the_time_scale_and_realtime_ignores_it) {
  struct wait_case {
    wait_awaiter wait;
    float scale;
    std::vector<int64_t> expected;  // frames of 0.25 s unscaled, 12 of them
  };
  // At scale 1 four frames of 0.25 s make 1 s; at 0.5 a frame adds 0.125 s, so it takes eight; at
  // 0 scaled time stands still and the wait never ends. A wait of 0 s still lasts until the next
  // frame. These steps are exact in binary, so no rounding can shift a result by a frame.
  const wait_case cases[] = {
      {wait_seconds(1.0f), 1.0f, {4}},
      {wait_seconds(1.0f), 0.5f, {8}},
      {wait_seconds(1.0f), 0.0f, {}},
      {wait_seconds(0.0f), 1.0f, {1}},
      {wait_seconds_realtime(1.0f), 0.0f, {4}},
      {wait_seconds_realtime(1.0f), 2.0f, {4}},
  };
  for (const wait_case& c : cases) {
    fixture f;
    f.a.set_time_scale(c.scale);
    f.h->start_routine(f.h->after(c.wait));
    for (int i = 0; i < 12; ++i) f.a.step(0.25f);
    EXPECT_EQ(f.h->resumed, c.expected) << "scale " << c.scale << " seconds " << c.wait.seconds;
  }
}

TEST(routine, stops_by_handle_on_disable_on_deactivation_and_on_destroy) {
  enum class how { handle, disable, deactivate_parent, destroy };
  for (how way : {how::handle, how::disable, how::deactivate_parent, how::destroy}) {
    fixture f;
    f.a.step(0.1f);
    // Started after frame 1 and resumed once in frame 2, so the stop meets a routine that is
    // already under way and waiting.
    routine_handle handle = f.h->start_routine(f.h->every_frame(100));
    f.a.step(0.1f);
    switch (way) {
      case how::handle: f.h->stop_routine(handle); break;
      case how::disable: f.h->set_enabled(false); break;
      case how::deactivate_parent: f.h->owner()->set_active(false); break;
      case how::destroy: destroy(f.h->owner()); break;
    }
    // Read before any further step: the stop itself must free the frame, not a later pass over the
    // routines.
    const bool freed_now = f.h->freed;
    const size_t resumes = f.h->resumed.size();
    f.a.step(0.1f);
    f.a.step(0.1f);
    EXPECT_FALSE(handle.running()) << static_cast<int>(way);
    // The host is looked at again only where it was not destroyed; the handle can be asked in
    // every case.
    if (way != how::destroy) {
      EXPECT_TRUE(freed_now);
      EXPECT_EQ(f.h->resumed.size(), resumes);
      // Both switches are turned back on whichever way was used, so that nothing but the stop
      // itself can keep the routine from going on.
      f.h->set_enabled(true);
      f.h->owner()->set_active(true);
      f.a.step(0.1f);
      EXPECT_EQ(f.h->resumed.size(), resumes) << "a stopped routine never comes back";
    }
  }
}

TEST(routine, a_routine_that_stops_itself_runs_to_its_wait_and_no_further) {
  fixture f;
  routine_handle handle = f.h->start_routine(f.h->disables_itself());
  EXPECT_FALSE(handle.running());
  // Already true when start_routine returns: the frame is freed as soon as the first step reaches
  // its wait.
  EXPECT_TRUE(f.h->freed);
  f.h->set_enabled(true);
  f.a.step(0.1f);
  EXPECT_THAT(f.h->resumed, ElementsAre(-1));
}

TEST(routine, awaiting_a_routine_runs_it_to_its_end_first) {
  fixture f;
  std::vector<std::string> log;
  routine_handle handle = f.h->start_routine(f.h->parent(log));
  f.a.step(0.1f);
  // The single step ends the child and carries the parent on to its own next wait, so "parent
  // ends" has to wait for the second step.
  EXPECT_THAT(log, ElementsAre("parent begins", "child begins", "child ends", "parent goes on"));
  f.a.step(0.1f);
  EXPECT_EQ(log.back(), "parent ends");
  EXPECT_FALSE(handle.running());

  // Stopping the parent while the child waits frees both.
  log.clear();
  handle = f.h->start_routine(f.h->parent(log));
  handle.stop();
  f.a.step(0.1f);
  EXPECT_THAT(log, ElementsAre("parent begins", "child begins"));
}

TEST(routine, refused_on_an_inactive_or_disabled_component) {
  fixture f;
  f.h->set_enabled(false);
  EXPECT_FALSE(f.h->start_routine(f.h->every_frame(1)).running());
  f.h->set_enabled(true);
  f.h->owner()->set_active(false);
  EXPECT_FALSE(f.h->start_routine(f.h->every_frame(1)).running());
  EXPECT_FALSE(f.h->start_routine(routine{}).running());
  // A default handle refers to no routine, and both ways of stopping it must accept that.
  routine_handle empty;
  empty.stop();
  f.h->stop_routine(empty);
}

TEST(routine, resumes_in_the_order_started_and_end_of_frame_after_late_update) {
  fixture f;
  std::vector<std::string> log;
  auto tagged = [&](std::string in_name, wait_awaiter in_wait) -> routine {
    co_await in_wait;
    log.push_back(in_name);
  };
  // The end-of-frame routine is started first, so its last place in the log can come only from its
  // phase. "b" is started before "a" to tell start order from name order.
  f.h->start_routine(tagged("end", end_of_frame()));
  f.h->start_routine(tagged("b", next_frame()));
  f.h->start_routine(tagged("a", next_frame()));
  f.a.add_tick_hook(tick_phase::tweens, [&] { log.push_back("tweens"); });
  f.a.step(0.1f);
  EXPECT_THAT(log, ElementsAre("b", "a", "tweens", "end"));
}

TEST(routine, waits_side_by_side_each_resume_in_their_own_frame) {
  // Frames of 0.25 s at time scale 0.5: scaled time goes 0.125 s a frame.
  fixture f;
  f.a.set_time_scale(0.5f);
  std::vector<std::pair<std::string, int64_t>> log;
  auto tagged = [&](std::string in_name, wait_awaiter in_wait) -> routine {
    co_await in_wait;
    log.emplace_back(in_name, frame_count());
  };
  f.h->start_routine(tagged("scaled 1 s", wait_seconds(1.0f)));
  f.h->start_routine(tagged("real 1 s", wait_seconds_realtime(1.0f)));
  f.h->start_routine(tagged("scaled 0.25 s", wait_seconds(0.25f)));
  f.h->start_routine(tagged("end of frame", end_of_frame()));
  f.h->start_routine(tagged("next frame", next_frame()));
  for (int frame = 1; frame <= 10; ++frame) {
    f.a.step(0.25f);
    // Started at scaled 0.625 s, due before the one second that was waiting.
    if (frame == 5) f.h->start_routine(tagged("late scaled 0.25 s", wait_seconds(0.25f)));
  }
  using entry = std::pair<std::string, int64_t>;
  // Scaled time gains 0.125 s a frame: 0.25 s is reached in frame 2 and 1 s in frame 8, while real
  // time reaches 1 s in frame 4. The late wait begins at 0.625 s and is due at 0.875 s, which is
  // frame 7. In frame 1 the next-frame routine comes before the end-of-frame one although it was
  // started after it.
  EXPECT_THAT(log, ElementsAre(entry{"next frame", 1}, entry{"end of frame", 1}, entry{"scaled 0.25 s", 2},
                               entry{"real 1 s", 4}, entry{"late scaled 0.25 s", 7}, entry{"scaled 1 s", 8}));
}

}  // namespace
}  // namespace engine
