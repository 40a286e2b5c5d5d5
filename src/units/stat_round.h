#pragma once
// The one rounding of stats, levels, damage per second and shown numbers:
// half to even (2.5 gives 2, 3.5 gives 4, -1.5 gives -2), independent of the
// floating-point environment's rounding mode.
#include <cmath>

namespace ns_unit {

inline float round_half_even(float in_value) {
  if (!std::isfinite(in_value)) return in_value;
  const float low = std::floor(in_value);
  const float rest = in_value - low;  // exact for floats of this size
  if (rest > 0.5f) return low + 1.0f;
  if (rest < 0.5f) return low;
  return std::fmod(low, 2.0f) == 0.0f ? low : low + 1.0f;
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
