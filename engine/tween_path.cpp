/*
 * Evaluates one point of the curve by finding the segment that t falls in and building that
 * segment alone.
 */
#include "engine/tween_path.h"

#include <algorithm>

#include "engine/path_curve.h"

namespace engine {

vec3 path_point(const std::vector<vec3>& in_points, float in_t) {
  if (in_points.empty()) return {};
  if (in_points.size() == 1) return in_points.front();
  const int segments = static_cast<int>(in_points.size()) - 1;
  const float t = std::clamp(in_t, 0.0f, 1.0f);
  // Returns the last point itself, free of rounding.
  if (t >= 1.0f) return in_points.back();
  const detail::curve_spot s = detail::spot_on(segments, t);
  return detail::curve_segment::of(in_points, s.segment).at(s.local);
}

}  // namespace engine
