/*
 * Drives countdowns frame by frame with a manual clock and checks which values are shown, when
 * they appear and when the end is announced. The fixture advances the clock, steps the timer
 * service and counts frames, while watch records each event with its frame number. Items are
 * tested both directly and through a small manager that can restart itself. The expected frame
 * numbers depend on the 1/60 s step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/cooltime_abstract.h"
#include "frame/cooltime_item.h"
#include "frame/timer.h"

namespace ns_cooltime {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr auto TYPE = ns_timer::timer_enum::MISSION_DAILY_RESET_COOLTIME;

// A countdown manager as the features build them: it shows every change and
// asks for the next countdown when one runs out.
class test_cooltime_mgr final : public cooltime_abstract {
 public:
  explicit test_cooltime_mgr(ns_timer::timer_enum::type in_type) : cooltime_abstract(in_type) {}
  std::vector<int32_t> shown;
  int completions = 0;
  int32_t next_countdown = 0;

 protected:
  void onUpdate() override { shown.push_back(cooltime_remain_sec()); }
  void onComplete() override {
    ++completions;
    // Starts again from inside the completion event; with next_countdown at 0 the manager stays
    // stopped.
    if (next_countdown > 0) start_timer(next_countdown);
  }
};

class cooltime_test : public ::testing::Test {
 protected:
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) {
      ++frame_;
      // The clock must move before the service steps, so that the step sees this frame's time.
      clock_->advance(FRAME, FRAME);
      svc_.step();
    }
  }
  // Records every remaining value with the frame it was shown in.
  void watch(cooltime_item& in_item) {
    // The handler reads the item by reference when the event is raised, so it records the value
    // just stored.
    subs_.push_back(in_item.event_update.connect([this, &in_item] {
      shown_.push_back(in_item.cooltime_remain_sec());
      shown_at_.push_back(frame_);
    }));
    subs_.push_back(in_item.event_complete.connect([this] { completed_at_.push_back(frame_); }));
  }

  std::shared_ptr<ns_timer::manual_timer_clock> clock_ =
      std::make_shared<ns_timer::manual_timer_clock>();
  // Declared after clock_, since members are built in declaration order and the service takes the
  // clock. Items reach this service through timer::instance().
  ns_timer::timer svc_{clock_};
  int frame_ = 0;
  std::vector<int32_t> shown_;
  std::vector<int> shown_at_;
  std::vector<int> completed_at_;
  std::vector<subscription> subs_;
};

TEST_F(cooltime_test, five_seconds_show_five_to_one_then_minus_one_at_the_end) {
  cooltime_item item(TYPE);
  watch(item);
  ASSERT_EQ(item.start_timer(5), 1);
  frames(299);
  EXPECT_EQ(shown_, (std::vector<int32_t>{5, 4, 3, 2, 1}));
  EXPECT_TRUE(completed_at_.empty());
  frames(1);  // 5 s of unscaled time
  EXPECT_EQ(shown_, (std::vector<int32_t>{5, 4, 3, 2, 1, -1}));
  EXPECT_EQ(completed_at_, (std::vector<int>{300}));
  // Each decrement a little over a second after the one before.
  EXPECT_EQ(shown_at_, (std::vector<int>{0, 61, 122, 183, 244, 300}));
  EXPECT_FALSE(svc_.is_exist(TYPE));
}

TEST_F(cooltime_test, one_second_ends_with_zero_minus_one_and_completion_in_one_frame) {
  cooltime_item item(TYPE);
  watch(item);
  item.start_timer(1);
  frames(61);
  // Here the only update and the completion share frame 61: the update takes 1 to 0, then the stop
  // sets -1.
  EXPECT_EQ(shown_, (std::vector<int32_t>{1, 0, -1}));
  EXPECT_EQ(shown_at_, (std::vector<int>{0, 61, 61}));
  EXPECT_EQ(completed_at_, (std::vector<int>{61}));
}

TEST_F(cooltime_test, refused_starts_and_stops_of_an_idle_item) {
  cooltime_item item(TYPE);
  watch(item);
  EXPECT_EQ(item.start_timer(0), 0);
  EXPECT_EQ(item.start_timer(-5), 0);
  EXPECT_TRUE(shown_.empty());
  // A refused start leaves the 1 that the item was constructed with.
  EXPECT_EQ(item.cooltime_remain_sec(), 1);

  EXPECT_EQ(item.stop_timer(), 0);  // nothing was running
  EXPECT_EQ(shown_, (std::vector<int32_t>{-1}));
  // The remaining value is already -1, so this goes through stop_timer and shows -1 a second time.
  EXPECT_EQ(item.check_start_timer(), 0);  // no seconds left: stops again
  EXPECT_EQ(shown_, (std::vector<int32_t>{-1, -1}));
  EXPECT_FALSE(svc_.is_exist(TYPE));
}

TEST_F(cooltime_test, a_new_start_restarts_the_running_countdown) {
  cooltime_item item(TYPE);
  item.start_timer(3);
  frames(100);
  EXPECT_EQ(item.cooltime_remain_sec(), 2);
  EXPECT_EQ(item.start_timer(10), 1);
  // The new start replaced the old timer, since both have the same type.
  EXPECT_EQ(svc_.count(), 1);
  frames(200);  // the old 3 s timer would have ended by now
  // Counted from the restart, updates fall at frames 61, 122 and 183, which takes 10 down to 7.
  EXPECT_EQ(item.cooltime_remain_sec(), 7);
}

TEST_F(cooltime_test, paused_time_is_not_counted) {
  cooltime_item item(TYPE);
  item.start_timer(2);
  frames(30);
  clock_->set_pause(true);
  frames(600);
  EXPECT_EQ(item.cooltime_remain_sec(), 2);
  clock_->set_pause(false);
  // The 30 frames before the pause and these 31 make the 61 needed for the first update; the 600
  // paused frames add nothing.
  frames(31);
  EXPECT_EQ(item.cooltime_remain_sec(), 1);
}

TEST_F(cooltime_test, a_manager_sees_every_change_and_may_restart_from_its_completion) {
  test_cooltime_mgr mgr(TYPE);
  mgr.next_countdown = 2;
  ASSERT_EQ(mgr.start_timer(2), 1);
  frames(121);  // first countdown ends, the next one starts from the completion
  EXPECT_EQ(mgr.completions, 1);
  // The -1 comes from the stop that precedes the completion event, and the last 2 from the restart
  // inside it.
  EXPECT_EQ(mgr.shown, (std::vector<int32_t>{2, 1, -1, 2}));
  EXPECT_TRUE(svc_.is_exist(TYPE));
  mgr.next_countdown = 0;
  frames(125);
  EXPECT_EQ(mgr.completions, 2);
  EXPECT_EQ(mgr.cooltime_remain_sec(), -1);
}

TEST_F(cooltime_test, a_manager_without_type_has_no_item_and_raises_nothing) {
  test_cooltime_mgr mgr(ns_timer::timer_enum::NONE);
  EXPECT_EQ(mgr.item(), nullptr);
  EXPECT_EQ(mgr.start_timer(5), 0);
  EXPECT_EQ(mgr.check_start_timer(), 0);
  EXPECT_EQ(mgr.stop_timer(), 0);
  // Without an item the value is dropped, so the next read still gives -1.
  mgr.set_cooltime_remain_sec(5);
  EXPECT_EQ(mgr.cooltime_remain_sec(), -1);
  EXPECT_TRUE(mgr.shown.empty());
  EXPECT_EQ(svc_.count(), 0);
}

TEST_F(cooltime_test, dispose_cuts_the_events_and_a_dropped_item_ends_silently) {
  test_cooltime_mgr mgr(TYPE);
  mgr.start_timer(1);
  mgr.dispose();
  EXPECT_EQ(mgr.item(), nullptr);
  EXPECT_TRUE(svc_.is_exist(TYPE));  // the timer keeps running
  frames(61);
  // The 1 was shown by the start; the update and completion at frame 61 find the item gone.
  EXPECT_EQ(mgr.shown, (std::vector<int32_t>{1}));
  EXPECT_EQ(mgr.completions, 0);

  auto item = std::make_unique<cooltime_item>(TYPE);
  item->start_timer(3);
  // Destroying the item releases self_, so the callbacks still held by the timer do nothing.
  item.reset();
  frames(200);  // its timer updates and completes without reaching it
  // No stop_timer call can reach the service for a destroyed item, yet the finished timer is gone
  // from it.
  EXPECT_EQ(svc_.count(), 0);
}

}  // namespace
}  // namespace ns_cooltime
