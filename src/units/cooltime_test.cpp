/*
 * Drives a timer list through its public calls and compares the end and tick events it sends with
 * worked-out numbers. The fixture subscribes to both events, and its handlers push into vectors
 * that a test reads after calling update. Some tests connect a second handler that changes the
 * list while update is still running, to pin down what a handler may do. A tick is stored with
 * steps_, which means something only where the test uses it as its loop counter.
 */
#include "units/cooltime.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "units/cooltime_mgr.h"

namespace ns_unit {
namespace {

using C = cooltime_enum;

// A timer list with its end and tick events recorded.
class cooltime_test : public ::testing::Test {
 protected:
  cooltime_test() {
    end_sub_ = list_.event_cooltime_end.connect(
        [this](C::type in_type, int32_t in_id, const logic::enums::obj_list&) { ends_.push_back({in_type, in_id}); });
    tick_sub_ = list_.event_cooltime_1sec_passed.connect(
        [this](C::type, float in_remain, int32_t) { ticks_.push_back({steps_, in_remain}); });
  }
  // Returns the timer's id, or -1 when refused. The timers are not buff timers, so a buff-only
  // update leaves them alone. Force and tick flags stand in the opposite order in add_item.
  int32_t add(C::type in_type, float in_duration, bool in_unique = false, bool in_force = false, bool in_ticks = false) {
    return list_.add_item(in_type, in_duration, false, in_unique, in_ticks, in_force);
  }
  // Frames until the first end.
  int updates_until_end(float in_step) {
    int n = 0;
    // The cap of 1000 keeps a timer that never ends from hanging the test. Ends left from an
    // earlier run would make this return 0.
    while (ends_.empty() && n < 1000) {
      list_.update(in_step, false);
      ++n;
    }
    return n;
  }

  struct end_record {
    C::type type;
    int32_t id;
  };
  struct tick_record {
    int step;
    float remain;
  };
  cooltime list_;
  std::vector<end_record> ends_;
  std::vector<tick_record> ticks_;
  int steps_ = 0;
  // Declared after the list and the vectors, so both subscriptions are destroyed before anything
  // their handlers use.
  subscription end_sub_;
  subscription tick_sub_;
};

TEST_F(cooltime_test, refuses_durations_that_never_or_already_end) {
  // NaN needs its own case: every ordering comparison with it is false, so a plain "not above
  // zero" check written as <= would let it in.
  for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_EQ(add(C::SKILL, bad), -1) << bad;
  }
  EXPECT_EQ(list_.count(), 0);
  // Refused timers use up no id, so the first accepted one still gets 0.
  EXPECT_EQ(add(C::SKILL, 1.0f), 0);
}

TEST_F(cooltime_test, timer_ids_skip_the_permanent_buff_ids) {
  int32_t id = -1;
  while (id < ns_buff::buff_enum::ID_TYPE_INFINITY - 1) id = add(C::SKILL, 1.0f);
  // The loop stops at the last id below the reserved range; the next one must land just past its
  // upper bound.
  EXPECT_EQ(add(C::SKILL, 1.0f), ns_buff::buff_enum::ID_TYPE_INFINITY_REVISE + 1);
}

TEST_F(cooltime_test, refuses_types_outside_the_enumeration) {
  for (C::type bad : {C::NONE, C::END, static_cast<C::type>(-7), static_cast<C::type>(C::END + 40)}) {
    EXPECT_EQ(add(bad, 1.0f), -1) << bad;
    EXPECT_FALSE(list_.add_use_count(bad)) << bad;
    EXPECT_FALSE(list_.is_exist(bad)) << bad;
    EXPECT_TRUE(list_.remove_item(bad).empty()) << bad;
  }
  EXPECT_EQ(list_.count(), 0);
  EXPECT_TRUE(list_.add_use_count(C::ABILITY_CURSE));
  // A use count alone makes a type exist; no timer was added for it.
  EXPECT_TRUE(list_.is_exist(C::ABILITY_CURSE));
}

TEST_F(cooltime_test, unique_timer_renews_only_for_longer_or_forced) {
  const int32_t id = add(C::ATTACK, 1.0f, true);
  list_.update(0.2f, false);  // 0.8 s left
  // 0.5 s is less than the 0.8 s left, so nothing changes, yet the caller still gets the running
  // timer's id.
  EXPECT_EQ(add(C::ATTACK, 0.5f, true), id);
  EXPECT_FLOAT_EQ(list_.remain_time(C::ATTACK), 0.8f);
  EXPECT_EQ(add(C::ATTACK, 1.0f, true), id);
  EXPECT_FLOAT_EQ(list_.remain_time(C::ATTACK), 1.0f);
  // Force is the one way to shorten a running unique timer.
  EXPECT_EQ(add(C::ATTACK, 0.5f, true, true), id);
  EXPECT_FLOAT_EQ(list_.remain_time(C::ATTACK), 0.5f);
  EXPECT_EQ(list_.count(), 1);
}

TEST_F(cooltime_test, ticks_on_whole_seconds_and_ends_after_the_last_tick) {
  add(C::BOMB_DEAD, 2.5f, false, false, true);
  // Elapsed time runs 0.6, 1.2, 1.8, 2.4, 3.0, so a whole second is passed in steps 2, 4 and 5.
  // The remaining time is not cut off at zero: 2.5 - 3.0 gives -0.5 in the last tick, in the same
  // pass that ends the timer.
  for (steps_ = 1; steps_ <= 5; ++steps_) list_.update(0.6f, false);
  ASSERT_EQ(ticks_.size(), 3u);
  EXPECT_EQ(ticks_[0].step, 2);
  EXPECT_NEAR(ticks_[0].remain, 1.3f, 1e-5f);
  EXPECT_EQ(ticks_[1].step, 4);
  EXPECT_NEAR(ticks_[1].remain, 0.1f, 1e-5f);
  EXPECT_EQ(ticks_[2].step, 5);
  EXPECT_NEAR(ticks_[2].remain, -0.5f, 1e-5f);
  ASSERT_EQ(ends_.size(), 1u);
  EXPECT_FALSE(list_.is_exist(C::BOMB_DEAD));
}

TEST_F(cooltime_test, a_tick_handler_may_remove_the_timer_it_ticks_for) {
  add(C::TWINKLE, 0.5f);
  add(C::BOMB_DEAD, 1.5f, false, false, true);
  auto sub = list_.event_cooltime_1sec_passed.connect([&](C::type in_type, float, int32_t) {
    if (in_type == C::BOMB_DEAD) list_.remove_item(C::BOMB_DEAD);
  });
  // One pass both ticks and completes the bomb: its removal cancels its end, the other timer still ends.
  list_.update(2.0f, false);
  ASSERT_EQ(ticks_.size(), 1u);
  ASSERT_EQ(ends_.size(), 1u);
  EXPECT_EQ(ends_[0].type, C::TWINKLE);
  EXPECT_FALSE(list_.is_exist(C::BOMB_DEAD));
  EXPECT_EQ(list_.count(), 0);
}

TEST_F(cooltime_test, timers_a_tick_handler_adds_wait_for_the_next_pass) {
  add(C::BOMB_DEAD, 1.5f, false, false, true);
  add(C::TWINKLE, 0.5f);
  // Enough new timers to move the list's storage while the pass runs.
  auto sub = list_.event_cooltime_1sec_passed.connect([&](C::type, float, int32_t) {
    // The timers are not unique, so each call appends another one.
    for (int i = 0; i < 32; ++i) add(C::SKILL, 1.0f);
  });
  list_.update(2.0f, false);
  ASSERT_EQ(ends_.size(), 2u);
  EXPECT_EQ(ends_[0].type, C::BOMB_DEAD);
  EXPECT_EQ(ends_[1].type, C::TWINKLE);
  // The bomb goes from 0 to 2.0 in one pass and crosses two whole seconds but ticks once; a second
  // tick would have left 64 timers.
  EXPECT_EQ(list_.count(), 32);
  // The full second is left, so the pass that was running did not advance the new timers.
  EXPECT_FLOAT_EQ(list_.remain_time(C::SKILL), 1.0f);
}

TEST_F(cooltime_test, frame_counts_follow_single_precision_sums) {
  add(C::TWINKLE, 0.3f);
  // Here the rounded sum of 18 steps already reaches 0.3, as exact arithmetic would have it.
  EXPECT_EQ(updates_until_end(1.0f / 60.0f), 18);
  // Without clearing, updates_until_end would see the old end and return 0.
  ends_.clear();
  add(C::SKILL, 1.0f);
  // Sixty rounded steps of 1/60 stay just below 1.0, so one more frame is needed.
  EXPECT_EQ(updates_until_end(1.0f / 60.0f), 61);
  ends_.clear();
  add(C::SKILL, 1.0f);
  // 1/64 is a power of two, so its sums are exact and 64 steps give exactly 1.0.
  EXPECT_EQ(updates_until_end(1.0f / 64.0f), 64);
}

TEST_F(cooltime_test, ends_come_after_all_advances_in_addition_order) {
  add(C::SKILL, 0.5f);
  add(C::ATTACK, 0.3f);
  std::vector<float> attack_time_at_end;
  auto sub = list_.event_cooltime_end.connect([&](C::type, int32_t, const logic::enums::obj_list&) {
    // -1 stands for an empty list, as when the last timer's end is handled.
    attack_time_at_end.push_back(list_.get_item_at(0) ? list_.get_item_at(0)->current_time() : -1.0f);
  });
  list_.update(1.0f, false);
  ASSERT_EQ(ends_.size(), 2u);
  // ATTACK is the shorter timer, but the order of adding decides, not the duration.
  EXPECT_EQ(ends_[0].type, C::SKILL);
  EXPECT_EQ(ends_[1].type, C::ATTACK);
  // When SKILL ended, ATTACK had already advanced.
  EXPECT_FLOAT_EQ(attack_time_at_end[0], 1.0f);
}

TEST_F(cooltime_test, stacked_buffs_stay_until_the_last_ends) {
  add(C::BUFF_POISON, 3.0f);
  add(C::BUFF_POISON, 5.0f);
  // Reaching the duration exactly counts as complete, so the 3 s timer ends here and the use count
  // drops from 2 to 1.
  list_.update(3.0f, false);
  EXPECT_EQ(list_.get_use_count(C::BUFF_POISON), 1);
  EXPECT_TRUE(list_.is_exist(C::BUFF_POISON));
  list_.update(2.0f, false);
  EXPECT_FALSE(list_.is_exist(C::BUFF_POISON));
}

TEST_F(cooltime_test, removing_one_of_several_timers_keeps_the_type_running) {
  add(C::BUFF_POISON, 3.0f);
  add(C::BUFF_POISON, 5.0f);
  EXPECT_TRUE(list_.remove_items({list_.get_item(C::BUFF_POISON)}));
  EXPECT_EQ(list_.get_use_count(C::BUFF_POISON), 1);
  EXPECT_TRUE(list_.is_exist(C::BUFF_POISON));
  // Nothing removed is reported as false.
  EXPECT_FALSE(list_.remove_items({}));
}

TEST_F(cooltime_test, removing_several_timers_at_once_removes_exactly_those) {
  add(C::SKILL, 1.0f);
  add(C::BUFF_POISON, 2.0f);
  add(C::ATTACK, 3.0f);
  add(C::TWINKLE, 4.0f);
  // Another list's timer of the same id and type is not this list's.
  cooltime other;
  other.add_item(C::SKILL, 1.0f, false, false, false, false);
  // One foreign pointer among the three does not spoil the call: it is passed over and the result
  // is still true.
  EXPECT_TRUE(list_.remove_items({list_.get_item(C::SKILL), list_.get_item(C::ATTACK), other.get_item(C::SKILL)}));
  ASSERT_EQ(list_.count(), 2);
  // The remaining timers close the gaps and keep their order.
  EXPECT_EQ(list_.get_item_at(0)->type(), C::BUFF_POISON);
  EXPECT_EQ(list_.get_item_at(1)->type(), C::TWINKLE);
  EXPECT_FALSE(list_.is_exist(C::SKILL));
  EXPECT_EQ(other.count(), 1);
}

TEST_F(cooltime_test, buff_only_update_and_removal_by_type) {
  list_.add_item(C::BUFF_STUN, 1.0f, true, false, false, false);
  add(C::SKILL, 1.0f);
  // The true flag advances buff timers only; SKILL must stay at 0.
  list_.update(0.1f, true);
  EXPECT_FLOAT_EQ(list_.get_item(C::BUFF_STUN)->current_time(), 0.1f);
  EXPECT_FLOAT_EQ(list_.get_item(C::SKILL)->current_time(), 0.0f);
  EXPECT_TRUE(list_.remove_item(C::TWINKLE).empty());
  // The result lists the removed ids: BUFF_STUN took 0, so SKILL has 1.
  EXPECT_EQ(list_.remove_item(C::SKILL), std::vector<int32_t>{1});
  EXPECT_FLOAT_EQ(list_.remain_time(C::SKILL), 0.0f);
  // Removal is not completion, so no end event was sent.
  EXPECT_TRUE(ends_.empty());
  list_.reset();
  // After a reset the ids start from 0 again.
  EXPECT_EQ(add(C::SKILL, 1.0f), 0);
}

TEST_F(cooltime_test, an_end_handler_may_restart_its_unique_timer) {
  add(C::ATTACK, 0.5f, true);
  auto sub = list_.event_cooltime_end.connect([&](C::type in_type, int32_t, const logic::enums::obj_list&) {
    if (in_type == C::ATTACK) add(C::ATTACK, 0.5f, true);
  });
  // The timer restarted inside its own end event must survive the rest of this pass with its full
  // 0.5 s.
  list_.update(0.5f, false);
  EXPECT_TRUE(list_.is_exist(C::ATTACK));
  EXPECT_FLOAT_EQ(list_.remain_time(C::ATTACK), 0.5f);
}

TEST(cooltime_mgr_test, unique_types) {
  const cooltime_mgr& mgr = cooltime_mgr::instance();
  for (C::type t : {C::BUFF_SHIELD, C::BUFF_DAZZLE, C::BUFF_CLOCKING, C::BUFF_BERSERKER, C::BUFF_SLOW, C::BUFF_TIME_STOP}) {
    EXPECT_TRUE(mgr.is_cooltime_unique_type(t)) << t;
  }
  EXPECT_FALSE(mgr.is_cooltime_unique_type(C::BUFF_POISON));
  // The timers of type ATTACK above were unique through the caller's flag, not through this
  // answer.
  EXPECT_FALSE(mgr.is_cooltime_unique_type(C::ATTACK));
}

}  // namespace
}  // namespace ns_unit
