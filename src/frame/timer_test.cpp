/*
 * Checks the timer service in two ways: through a fixture that sets the clock by hand and steps
 * the service directly, and through a running engine app that steps it as a component. Callbacks
 * append names to a shared log, so one comparison shows both which timers fired and in what order.
 * The fixture builds a fresh clock, service and log for each test, and the service has to give up
 * `instance` when it ends, because a later test expects its own service there.
 */
#include "frame/timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ns_timer {
namespace {

// 1/60 has no exact float value, so a sum of 60 frames may land just below or above 1 s. The
// seconds tests therefore check a frame or more to either side of a limit, not on it.
constexpr float FRAME = 1.0f / 60.0f;

class timer_test : public ::testing::Test {
 protected:
  // One frame of the game: `in_scale` is the time scale (game speed).
  void frame(float in_scale = 1.0f) {
    // The clock moves first: a step under the old frame number would not count timers started
    // since the last frame.
    clock_->advance(FRAME * in_scale, FRAME);
    svc_.step();
  }
  void frames(int in_count, float in_scale = 1.0f) {
    for (int i = 0; i < in_count; ++i) frame(in_scale);
  }
  // A callback that appends `in_name` to the log.
  timer_callback log_as(std::string in_name) {
    return [this, in_name](const timer_obj_list&) { log_.push_back(in_name); };
  }

  // The clock is declared before the service because members are built in this order and the
  // service takes the clock in its initialiser. The log is destroyed before the service, so a
  // callback run by the service's destructor would write to a dead vector.
  std::shared_ptr<manual_timer_clock> clock_ = std::make_shared<manual_timer_clock>();
  timer svc_{clock_};
  std::vector<std::string> log_;
};

TEST_F(timer_test, refuses_bad_starts_and_changes_nothing) {
  EXPECT_EQ(svc_.start(timer_enum::NONE, 1, log_as("a"), nullptr, false), 0);
  // `END` is the size of the per-type count array, so as an index it would be one past the last
  // element.
  EXPECT_EQ(svc_.start(timer_enum::END, 1, log_as("a"), nullptr, false), 0);
  EXPECT_EQ(svc_.start(timer_enum::BULLET, 1, timer_callback{}, nullptr, false), 0);
  EXPECT_EQ(svc_.start_using_sec(timer_enum::NONE, 1.0f, true, log_as("a"), nullptr, false), 0);
  EXPECT_EQ(svc_.start_using_sec(timer_enum::NOTICE, 1.0f, true, timer_callback{}, nullptr, false),
            0);
  EXPECT_EQ(svc_.count(), 0);
  EXPECT_EQ(svc_.remove_items(timer_enum::BULLET), 0);
  EXPECT_EQ(svc_.remove_items(timer_enum::NONE), 0);
  EXPECT_EQ(svc_.remove_items(nullptr), 0);
  const std::vector<int32_t> none;
  EXPECT_EQ(svc_.remove_items(&none), 0);
  EXPECT_EQ(svc_.remove_item(-1), 0);
  EXPECT_EQ(svc_.remove_item(7), 0);
  EXPECT_EQ(svc_.get_item(-1), nullptr);
  EXPECT_EQ(svc_.complete_force(timer_enum::BULLET), 0);
  EXPECT_FALSE(svc_.is_exist(timer_enum::NONE));
  EXPECT_TRUE(log_.empty());
}

TEST_F(timer_test, zero_duration_calls_back_during_the_start_and_keeps_other_timers) {
  // The later starts ask for uniqueness too, yet this timer has to survive them, since an
  // immediate call removes nothing.
  ASSERT_EQ(svc_.start(timer_enum::POPUP_READY, 5, log_as("old"), nullptr, true), 1);
  EXPECT_EQ(svc_.start(timer_enum::POPUP_READY, 0, log_as("frames0"), nullptr, true), 1);
  EXPECT_EQ(svc_.start(timer_enum::POPUP_READY, -3, log_as("frames-3"), nullptr, true), 1);
  EXPECT_EQ(svc_.start_using_sec(timer_enum::POPUP_READY, 0.0f, true, log_as("sec0"), nullptr, true),
            1);
  EXPECT_EQ(log_, (std::vector<std::string>{"frames0", "frames-3", "sec0"}));
  EXPECT_EQ(svc_.count(), 1);
  EXPECT_TRUE(svc_.is_exist(timer_enum::POPUP_READY));
}

// The second `MODE_CHANGE` timer joins at the end of the order instead of taking over the place of
// the first, so the bullet timer fires before it.
TEST_F(timer_test, a_unique_start_replaces_the_running_timers_of_its_type_only) {
  svc_.start(timer_enum::MODE_CHANGE, 2, log_as("first"), nullptr, true);
  svc_.start(timer_enum::BULLET, 2, log_as("other type"), nullptr, true);
  svc_.start(timer_enum::MODE_CHANGE, 2, log_as("second"), nullptr, true);
  EXPECT_EQ(svc_.count(), 2);
  frames(2);
  EXPECT_EQ(log_, (std::vector<std::string>{"other type", "second"}));

  log_.clear();
  svc_.start(timer_enum::REFRESH_DELAY, 1, log_as("a"), nullptr, false);
  svc_.start(timer_enum::REFRESH_DELAY, 1, log_as("b"), nullptr, false);
  frame();
  EXPECT_EQ(log_, (std::vector<std::string>{"a", "b"}));
}

TEST_F(timer_test, frame_timers_count_frames_after_the_start_frame) {
  svc_.start(timer_enum::ITEM_REFRESH, 1, log_as("1 frame"), nullptr, false);
  svc_.start(timer_enum::DEAD_DELAY, 3, log_as("3 frames"), nullptr, false);
  svc_.step();  // a step in the start frame counts nothing
  EXPECT_TRUE(log_.empty());
  frame();
  EXPECT_EQ(log_, (std::vector<std::string>{"1 frame"}));
  frame();
  EXPECT_EQ(log_.size(), 1u);
  frame();
  EXPECT_EQ(log_, (std::vector<std::string>{"1 frame", "3 frames"}));
  EXPECT_EQ(svc_.count(), 0);
}

TEST_F(timer_test, seconds_timers_fire_on_the_first_frame_that_reaches_their_duration) {
  svc_.start_using_sec(timer_enum::DISPATCH_SCENE_CHANGE, 0.01f, true, log_as("0.01"), nullptr,
                       true);
  svc_.start_using_sec(timer_enum::MISSION_SET, 0.5f, true, log_as("0.5"), nullptr, true);
  frame();
  EXPECT_EQ(log_, (std::vector<std::string>{"0.01"}));
  // 29 frames make about 0.483 s, still short of 0.5 s.
  frames(28);
  EXPECT_EQ(log_.size(), 1u);
  frames(2);  // past 30 frames of 1/60 s
  EXPECT_EQ(log_, (std::vector<std::string>{"0.01", "0.5"}));
}

TEST_F(timer_test, nothing_advances_while_paused_whatever_the_time_base) {
  svc_.start(timer_enum::BULLET, 3, log_as("frames"), nullptr, false);
  // Two frames give about 0.033 s and three give 0.05 s, so 0.04 s falls due on the third unpaused
  // frame, together with the frame timer.
  svc_.start_using_sec(timer_enum::SAVE_GAME_INFO, 0.04f, true, log_as("unscaled"), nullptr, true);
  svc_.start_using_sec(timer_enum::SHAKE_ING, 0.04f, false, log_as("scaled"), nullptr, true);
  frame();
  clock_->set_pause(true);
  // The scale of 0 stops only the scaled time. The clock still reports 100 unscaled frames, about
  // 1.67 s, so the pause alone has to hold back the unscaled and the frame timer.
  frames(100, 0.0f);
  EXPECT_TRUE(log_.empty());
  clock_->set_pause(false);
  frame();
  EXPECT_EQ(log_.size(), 0u);
  frame();  // third unpaused frame: 0.05 s of both times
  EXPECT_EQ(log_, (std::vector<std::string>{"frames", "unscaled", "scaled"}));
}

TEST_F(timer_test, scaled_timers_follow_game_speed_and_unscaled_ones_do_not) {
  svc_.start_using_sec(timer_enum::HP_GAUGE_HIDE, 1.0f, false, log_as("scaled"), nullptr, true);
  svc_.start_using_sec(timer_enum::ZOOM_SAVE_TO_SERVER, 1.0f, true, log_as("unscaled"), nullptr,
                       true);
  // The scaled sum is 21 * 0.05 = 1.05 s, while the unscaled sum is only 0.35 s.
  frames(21, 3.0f);  // 21 frames of 3/60 s: past 1 s of scaled time
  EXPECT_EQ(log_, (std::vector<std::string>{"scaled"}));
  frames(40, 3.0f);  // 61 frames of 1/60 s of unscaled time
  EXPECT_EQ(log_, (std::vector<std::string>{"scaled", "unscaled"}));

  // Time scale 0 without pause: only the unscaled timer moves.
  log_.clear();
  svc_.start_using_sec(timer_enum::HP_GAUGE_HIDE, 0.1f, false, log_as("scaled"), nullptr, true);
  svc_.start_using_sec(timer_enum::ZOOM_SAVE_TO_SERVER, 0.1f, true, log_as("unscaled"), nullptr,
                       true);
  // Ten unscaled seconds pass here, and the scaled timer is still running when the test ends.
  frames(600, 0.0f);
  EXPECT_EQ(log_, (std::vector<std::string>{"unscaled"}));
}

// The gathered time restarts from zero after each update, so updates come about 61 frames apart,
// near frames 61, 122 and 183. Completion at 3.5 s falls near frame 210, before a fourth update
// could be due, which leaves three updates and one completion in the log.
TEST_F(timer_test, updates_come_after_each_span_longer_than_a_second_then_completion) {
  int updates = 0;
  svc_.start_using_sec(
      timer_enum::REWARD_BOX_COOLTIME, 3.5f, true, log_as("complete"),
      [&](const timer_obj_list&) {
        ++updates;
        log_.push_back("update");
      },
      nullptr, true);
  frames(61);  // just over 1 s
  EXPECT_EQ(updates, 1);
  frames(400);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(log_.back(), "complete");
  EXPECT_EQ(log_.size(), 4u);
}

TEST_F(timer_test, a_completion_callback_may_remove_and_start_timers) {
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{42});
  bool saw_itself = true;
  timer_obj_list received;
  // This timer is added before the bullet timer and so steps first. Both are due in the same
  // frame, which lets the callback remove the bullet timer before its turn comes.
  svc_.start(
      timer_enum::TUTORIAL, 1,
      [&](const timer_obj_list& in_list) {
        received = in_list;
        saw_itself = svc_.is_exist(timer_enum::TUTORIAL);
        svc_.remove_items(timer_enum::BULLET);  // runs after this one in the same frame
        // Started in the frame being stepped, the new timer is not counted until the next one,
        // even if the running step reaches its entry. Without that rule it could fire in the same
        // frame.
        svc_.start(timer_enum::TUTORIAL, 1, log_as("restarted"), nullptr, true);
      },
      list, true);
  svc_.start(timer_enum::BULLET, 1, log_as("removed bullet"), nullptr, false);
  frame();
  EXPECT_FALSE(saw_itself);
  EXPECT_EQ(received, list);
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(svc_.is_exist(timer_enum::TUTORIAL));
  EXPECT_FALSE(svc_.is_exist(timer_enum::BULLET));
  frame();
  EXPECT_EQ(log_, (std::vector<std::string>{"restarted"}));
}

// The first update comes after about 1 s and removes the timer while the service is still working
// on it. The step must notice that the entry is gone before it tests for completion; 400 frames,
// about 6.7 s, would otherwise pass the 5 s mark.
TEST_F(timer_test, an_update_callback_that_removes_its_own_timer_ends_it_silently) {
  svc_.start_using_sec(
      timer_enum::AD_WATCH_COOLTIME, 5.0f, true, log_as("complete"),
      [&](const timer_obj_list&) { svc_.remove_items(timer_enum::AD_WATCH_COOLTIME); }, nullptr,
      true);
  frames(400);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(svc_.count(), 0);
}

TEST_F(timer_test, ids_are_the_smallest_unused_numbers) {
  for (int i = 0; i < 4; ++i) svc_.start(timer_enum::BULLET, 1 + i, log_as("x"), nullptr, false);
  ASSERT_EQ(svc_.remove_item(2), 1);
  svc_.start(timer_enum::BULLET, 9, log_as("x"), nullptr, false);
  // The new timer reuses id 2 but stands last, because the list follows the order of adding and
  // not the ids.
  EXPECT_EQ(svc_.index_list(), (std::vector<int32_t>{0, 1, 3, 2}));
  ASSERT_NE(svc_.get_item(2), nullptr);
  EXPECT_EQ(svc_.get_item(2)->routine().delay_frame_, 9);
  frames(9);
  EXPECT_EQ(svc_.count(), 0);
  svc_.start(timer_enum::BULLET, 1, log_as("x"), nullptr, false);
  // All ids are free again after the nine frames, so numbering goes back to 0.
  EXPECT_EQ(svc_.index_list(), (std::vector<int32_t>{0}));
}

// No frame is run here, so the 50-frame delays cannot fire and each log entry comes from a forced
// completion.
TEST_F(timer_test, complete_force_completes_the_first_added_timer_of_the_type_only) {
  svc_.start(timer_enum::TUTORIAL, 50, log_as("first"), nullptr, false);
  svc_.start(timer_enum::TUTORIAL, 50, log_as("second"), nullptr, false);
  EXPECT_EQ(svc_.complete_force(timer_enum::TUTORIAL), 1);
  EXPECT_EQ(log_, (std::vector<std::string>{"first"}));
  EXPECT_EQ(svc_.complete_force(timer_enum::TUTORIAL), 1);
  EXPECT_EQ(svc_.complete_force(timer_enum::TUTORIAL), 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"first", "second"}));
}

TEST_F(timer_test, removal_by_list_skips_negative_and_unknown_ids) {
  for (int i = 0; i < 3; ++i) svc_.start(timer_enum::BULLET, 1, log_as("x"), nullptr, false);
  const std::vector<int32_t> ids{-1, 0, 2, 99};
  // One call removes ids 0 and 2 and still answers 1, although -1 and 99 match nothing.
  EXPECT_EQ(svc_.remove_items(&ids), 1);
  EXPECT_EQ(svc_.index_list(), (std::vector<int32_t>{1}));
}

TEST_F(timer_test, a_shut_down_service_refuses_everything_and_calls_nothing) {
  svc_.start(timer_enum::BULLET, 1, log_as("x"), nullptr, false);
  EXPECT_EQ(timer::instance(), &svc_);
  svc_.shutdown();
  EXPECT_EQ(timer::instance(), nullptr);
  // The one-frame timer would be due now, had the shutdown not dropped it.
  frame();
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(svc_.start(timer_enum::BULLET, 1, log_as("x"), nullptr, false), 0);
  // A zero delay normally calls back at once, so the refusal has to come before the immediate
  // path.
  EXPECT_EQ(svc_.start(timer_enum::BULLET, 0, log_as("x"), nullptr, false), 0);
  EXPECT_FALSE(svc_.is_exist(timer_enum::BULLET));
  EXPECT_EQ(svc_.count(), 0);
}

TEST_F(timer_test, many_timers_ending_keep_the_order_and_the_lookups_right) {
  // Enough to trigger the compaction of ended entries.
  for (int i = 0; i < 300; ++i) {
    // The delays cycle through 1, 2 and 3, giving 100 timers each. No timer ends while they are
    // being started, so each id equals its `i`, and after two frames only those with `i % 3 == 2`
    // remain.
    svc_.start(timer_enum::BULLET, 1 + i % 3, log_as(std::to_string(i)), nullptr, false);
  }
  frame();
  frame();
  ASSERT_EQ(svc_.count(), 100);
  for (int32_t id : svc_.index_list()) {
    // Lookup goes from id to position, so positions that were not updated when ended entries were
    // squeezed out would give null or a record with another id.
    ASSERT_NE(svc_.get_item(id), nullptr);
    EXPECT_EQ(svc_.get_item(id)->id(), id);
  }
  frame();
  EXPECT_EQ(log_.size(), 300u);
  EXPECT_EQ(log_[200], "2");  // third frame's first firing: started third
}

}  // namespace
}  // namespace ns_timer

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace ns_timer {
namespace {

// The service as the game runs it: a component stepped by the engine's frames.
TEST(timer_component_test, runs_in_the_engine_keeps_its_first_instance_and_survives_scene_loads) {
  engine::app app;
  ASSERT_EQ(engine::register_scene("timer_test_scene", [] {}), 1);
  engine::game_object* first = engine::create_object("timer");
  timer* svc = first->add_component<timer>();
  ASSERT_EQ(timer::instance(), svc);
  engine::game_object* second = engine::create_object("timer again");
  second->add_component<timer>();
  EXPECT_EQ(timer::instance(), svc);

  int fired = 0;
  svc->start(timer_enum::ITEM_REFRESH, 2, [&](const timer_obj_list&) { ++fired; }, nullptr, false);
  app.step(FRAME);
  EXPECT_EQ(engine::find("timer again"), nullptr);  // the duplicate destroyed itself
  EXPECT_EQ(fired, 0);
  ASSERT_EQ(engine::load_scene("timer_test_scene"), 1);
  app.step(FRAME);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timer::instance(), svc);

  // The game clock's pause comes from the registered source.
  bool paused = true;
  set_game_pause_source([&] { return paused; });
  svc->start(timer_enum::ITEM_REFRESH, 1, [&](const timer_obj_list&) { ++fired; }, nullptr, false);
  // Five frames go by for a one-frame timer, and it fires only in the first step after the pause
  // is lifted.
  for (int i = 0; i < 5; ++i) app.step(FRAME);
  EXPECT_EQ(fired, 1);
  paused = false;
  app.step(FRAME);
  EXPECT_EQ(fired, 2);
  // The source refers to the local `paused` and is held in static storage, so it must be cleared
  // before this test returns or a later clock would read a dead variable.
  set_game_pause_source(nullptr);

  // Destroying the object shuts its service down, which also clears `instance` for a service made
  // afterwards.
  engine::destroy(first);
  app.step(FRAME);
  EXPECT_EQ(timer::instance(), nullptr);
}

}  // namespace
}  // namespace ns_timer
