#pragma once
// The one rounding to a whole number: halves go to the even neighbour (2.5
// gives 2, 3.5 gives 4, -1.5 gives -2), whatever the floating-point
// environment's rounding mode. Float and double stay apart so that a value
// computed in single precision is rounded in single precision.
#include <cmath>
#include <cstdint>

namespace number_round {

inline float round_half_even(float in_value) {
  // From 2^23 on every float is a whole number; NaN and infinities pass through.
  if (!(std::fabs(in_value) < 8388608.0f)) return in_value;
  const float low = std::floor(in_value);
  const float rest = in_value - low;  // exact at this size
  if (rest > 0.5f) return low + 1.0f;
  if (rest < 0.5f) return low;
  return std::fmod(low, 2.0f) == 0.0f ? low : low + 1.0f;
}

inline double round_half_even(double in_value) {
  // From 2^52 on every double is a whole number; NaN and infinities pass through.
  if (!(std::fabs(in_value) < 4503599627370496.0)) return in_value;
  const double low = std::floor(in_value);
  const double rest = in_value - low;  // exact at this size
  if (rest > 0.5) return low + 1.0;
  if (rest < 0.5) return low;
  return std::fmod(low, 2.0) == 0.0 ? low : low + 1.0;
}

// As a 32-bit int; values beyond its range saturate, NaN gives 0.
inline int32_t round_half_even_int(float in_value) {
  const float r = round_half_even(in_value);
  if (!(r == r)) return 0;
  if (r >= 2147483648.0f) return INT32_MAX;
  if (r <= -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(r);
}

// As a 64-bit int, for gold and counts computed in double precision; values
// beyond the range saturate, NaN gives 0.
inline int64_t round_half_even_int64(double in_value) {
  const double r = round_half_even(in_value);
  if (!(r == r)) return 0;
  if (r >= 9223372036854775808.0) return INT64_MAX;
  if (r <= -9223372036854775808.0) return INT64_MIN;
  return static_cast<int64_t>(r);
}

}  // namespace number_round
