/*
 * Checks rounding to the nearest whole number with ties going to the even neighbour: first for
 * float and double results, then under other floating-point modes, then for the 32-bit and 64-bit
 * integer forms. The mode test changes its thread's rounding mode and puts it back at the end.
 */
#include "frame/round_half_even.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

namespace number_round {
namespace {

TEST(round_half_even_test, float_and_double_go_to_the_even_neighbour) {
  const float big_f = 8388607.5f;  // the last float with a half
  // This is 2^52 - 0.5: doubles step by 0.5 just below 2^52 and by 1 from there, so the tie goes
  // up to 2^52.
  const double big_d = 4503599627370495.5;
  const std::pair<double, double> cases[] = {
      {2.5, 2.0},   {3.5, 4.0},     {0.5, 0.0},     {1.5, 2.0},   {-0.5, -0.0}, {-1.5, -2.0},
      {-2.5, -2.0}, {142.5, 142.0}, {2.6, 3.0},     {-2.6, -3.0}, {2.4, 2.0},   {0.0, 0.0},
      {1e30, 1e30}, {-1e30, -1e30}, {big_f, 8388608.0}};
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(round_half_even(static_cast<float>(in)), static_cast<float>(out)) << in;
    EXPECT_EQ(round_half_even(in), out) << in;
  }
  // Adding 0.5f to this rounds up to 1.0f, so flooring the sum would give 1.
  EXPECT_EQ(round_half_even(0.49999997f), 0.0f);  // no add-a-half slip
  EXPECT_EQ(round_half_even(0.49999999999999994), 0.0);
  EXPECT_EQ(round_half_even(big_d), 4503599627370496.0);
  EXPECT_EQ(round_half_even(-big_d), -4503599627370496.0);
}

TEST(round_half_even_test, the_mode_of_the_environment_does_not_matter) {
  const int saved = std::fegetround();
  volatile float half = 2.5f, above = 2.6f;  // read at run time, under the mode
  volatile double minus_half = -3.5;
  for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    // Rounding by the mode would show: 2.5 upward gives 3, -3.5 toward zero gives -3, 2.6 downward
    // gives 2.
    EXPECT_EQ(round_half_even(half), 2.0f) << mode;
    EXPECT_EQ(round_half_even(minus_half), -4.0) << mode;
    EXPECT_EQ(round_half_even_int(above), 3) << mode;
  }
  std::fesetround(saved);
}

TEST(round_half_even_test, whole_number_results_saturate_and_nan_gives_zero) {
  const float nan_f = std::numeric_limits<float>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(round_half_even_int(nan_f), 0);
  // 3e9 is past 2147483647, where a plain cast to int is undefined.
  EXPECT_EQ(round_half_even_int(3e9f), INT32_MAX);
  EXPECT_EQ(round_half_even_int(-3e9f), INT32_MIN);
  EXPECT_EQ(round_half_even_int(-7.5f), -8);
  EXPECT_EQ(round_half_even_int64(15.0 * 0.5), 8);
  EXPECT_EQ(round_half_even_int64(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(round_half_even_int64(inf), INT64_MAX);
  EXPECT_EQ(round_half_even_int64(-inf), INT64_MIN);
  EXPECT_EQ(round_half_even_int64(5000000000.5), 5000000000);
  EXPECT_EQ(round_half_even_int64(-5000000001.5), -5000000002);
}

}  // namespace
}  // namespace number_round
