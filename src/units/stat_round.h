#pragma once
// The one rounding of stats, levels, damage per second and shown numbers:
// half to even (2.5 gives 2, 3.5 gives 4, -1.5 gives -2), independent of the
// floating-point environment's rounding mode.
#include <cmath>
#include <cstdint>

namespace ns_unit {

inline float round_half_even(float in_value) {
  // From 2^23 on every float is a whole number; NaN and infinities pass through.
  if (!(std::fabs(in_value) < 8388608.0f)) return in_value;
  const auto whole = static_cast<int32_t>(in_value);  // toward zero
  int32_t low = whole;
  if (static_cast<float>(whole) > in_value) --low;  // floor for negatives
  const float rest = in_value - static_cast<float>(low);  // exact at this size
  if (rest > 0.5f) return static_cast<float>(low + 1);
  if (rest < 0.5f) return static_cast<float>(low);
  return static_cast<float>(low % 2 == 0 ? low : low + 1);
}

// The same for double-precision sums.
inline double round_half_even(double in_value) {
  // From 2^52 on every double is a whole number; NaN and infinities pass through.
  if (!(std::fabs(in_value) < 4503599627370496.0)) return in_value;
  const double low = std::floor(in_value);
  const double rest = in_value - low;  // exact at this size
  if (rest > 0.5) return low + 1.0;
  if (rest < 0.5) return low;
  return std::fmod(low, 2.0) == 0.0 ? low : low + 1.0;
}

// As an int; values beyond the int range saturate, NaN gives 0.
inline int round_half_even_int(float in_value) {
  const float r = round_half_even(in_value);
  if (!(r == r)) return 0;
  if (r >= 2147483520.0f) return 2147483647;
  if (r <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(r);
}

}  // namespace ns_unit
