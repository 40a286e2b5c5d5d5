/*
 * Drives the feeds by hand and checks what the reads answer. A feed shows up only after the next
 * step(), so the tests feed, step and then read, and reading before the step shows the older
 * snapshot.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/app.h"

namespace engine {
namespace {

using input::feed_key;

TEST(input, key_edges_last_one_frame_and_held_state_follows_the_feed) {
  app a;
  feed_key(key_code::escape, true);
  a.step(0.016f);
  EXPECT_TRUE(input::key(key_code::escape));
  EXPECT_TRUE(input::key_down(key_code::escape));
  EXPECT_FALSE(input::key_up(key_code::escape));
  // Nothing is fed before this step: the held state carries over while the down edge is dropped.
  a.step(0.016f);
  EXPECT_TRUE(input::key(key_code::escape));
  EXPECT_FALSE(input::key_down(key_code::escape));
  feed_key(key_code::escape, false);
  a.step(0.016f);
  EXPECT_FALSE(input::key(key_code::escape));
  EXPECT_TRUE(input::key_up(key_code::escape));
  a.step(0.016f);
  EXPECT_FALSE(input::key_up(key_code::escape));
  EXPECT_FALSE(input::key(key_code::enter));
}

TEST(input, a_tap_between_two_frames_shows_both_edges) {
  app a;
  feed_key(key_code::mouse0, true);
  // The release clears the held state but must leave the recorded down edge in place.
  feed_key(key_code::mouse0, false);
  a.step(0.016f);
  EXPECT_TRUE(input::key_down(key_code::mouse0));
  EXPECT_TRUE(input::key_up(key_code::mouse0));
  EXPECT_FALSE(input::key(key_code::mouse0));
}

TEST(input, reads_stay_fixed_within_a_frame_until_the_next_snapshot) {
  app a;
  // Takes a snapshot before anything is fed, so the reads below have an empty frame to answer
  // from.
  a.step(0.016f);
  feed_key(key_code::tab, true);
  input::feed_pointer({10.0f, 20.0f});
  input::feed_touch_count(2);
  EXPECT_FALSE(input::key(key_code::tab));
  EXPECT_EQ(input::pointer_position(), (vec2{}));
  EXPECT_EQ(input::touch_count(), 0);
  a.step(0.016f);
  EXPECT_TRUE(input::key(key_code::tab));
  EXPECT_EQ(input::pointer_position(), (vec2{10.0f, 20.0f}));
  EXPECT_EQ(input::touch_count(), 2);
}

TEST(input, wheel_sums_the_frame_and_restarts) {
  app a;
  input::feed_wheel(1.0f);
  input::feed_wheel(-0.25f);
  a.step(0.016f);
  EXPECT_FLOAT_EQ(input::wheel(), 0.75f);
  // With no new feed the sum of 1 - 0.25 must not be reported a second time.
  a.step(0.016f);
  EXPECT_FLOAT_EQ(input::wheel(), 0.0f);
}

TEST(input, bad_feeds_are_ignored_and_without_an_app_nothing_is_held) {
  {
    app a;
    feed_key(key_code::END, true);
    feed_key(static_cast<key_code>(-3), true);
    input::feed_touch_count(-4);
    input::feed_pointer({5.0f, 5.0f});
    // Only x is infinite, yet the whole position is dropped, so (5, 5) remains.
    input::feed_pointer({std::numeric_limits<float>::infinity(), 0.0f});
    a.step(0.016f);
    EXPECT_FALSE(input::key(key_code::END));
    EXPECT_EQ(input::touch_count(), 0);
    EXPECT_EQ(input::pointer_position(), (vec2{5.0f, 5.0f}));
  }
  // The app ended with the scope above, so there is no state to write to or read from.
  feed_key(key_code::escape, true);
  EXPECT_FALSE(input::key(key_code::escape));
  EXPECT_FALSE(input::key_down(key_code::escape));
}

}  // namespace
}  // namespace engine
