/*
 * Checks that a seed fixes the sequence, that integer ranges leave out their upper end while float
 * ranges may include both, and that the app's two sources advance independently. The draw helper
 * turns a source into a comparable list, moving that source on as it does.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app.h"
#include "engine/random.h"

namespace engine {
namespace {

std::vector<int32_t> draw(random_source& in_source, int in_count) {
  std::vector<int32_t> out;
  for (int i = 0; i < in_count; ++i) out.push_back(in_source.range(0, 1000));
  return out;
}

TEST(random_source, a_seed_replays_the_same_sequence_on_every_run) {
  random_source a(42);
  random_source b(42);
  EXPECT_EQ(draw(a, 50), draw(b, 50));
  // Pinned values: a change of generator would change every replay.
  random_source pinned(7);
  EXPECT_EQ(draw(pinned, 5), (std::vector<int32_t>{196, 725, 9, 178, 108}));
  random_source other(43);
  EXPECT_NE(draw(other, 50), draw(a, 50));
  // Seeding again discards the position reached by the earlier draws and starts from the first
  // value.
  a.seed(42);
  random_source fresh(42);
  EXPECT_EQ(a.next_u32(), fresh.next_u32());
}

TEST(random_source, integer_ranges_are_half_open_and_float_ranges_closed) {
  random_source r(3);
  bool saw_min = false;
  bool saw_last = false;
  // Five values are possible, -2 to 2, so 2000 draws give both ends ample chance to appear.
  for (int i = 0; i < 2000; ++i) {
    const int32_t v = r.range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    saw_min |= v == -2;
    saw_last |= v == 2;
    const float f = r.range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
    const float g = r.range(1.0f, -1.0f);
    ASSERT_GE(g, -1.0f);
    ASSERT_LE(g, 1.0f);
  }
  EXPECT_TRUE(saw_min && saw_last);
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, 1), 5);
  EXPECT_FLOAT_EQ(r.range(2.0f, 2.0f), 2.0f);
  // The span here is 2^32 - 1, too large for a signed 32-bit difference, so this exercises the
  // 64-bit arithmetic in range.
  const int32_t wide = r.range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST(random_source, logic_draws_do_not_depend_on_presentation_draws) {
  app quiet;
  const std::vector<int32_t> expected = draw(logic_random(), 10);

  app busy;  // the same seeds
  // If both sources shared one state, these seven draws would shift the logic sequence and the
  // comparison would fail.
  for (int i = 0; i < 7; ++i) presentation_random().value();
  EXPECT_EQ(draw(logic_random(), 10), expected);
}

}  // namespace
}  // namespace engine
