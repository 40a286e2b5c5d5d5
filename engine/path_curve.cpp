/*
 * Turns a list of points into per-segment cubic coefficients once, then evaluates them on demand.
 * The constructor builds one segment per neighbouring pair of points; point() clamps t, lets
 * spot_on pick the segment and the local t, and evaluates that segment's polynomial.
 */
#include "engine/path_curve.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

struct axis_terms {
  float c0, c1, c2, c3;
};

// The coefficients are left doubled, and curve_segment::at halves the sum. For 0, 1, 2, 3 they are
// 2, 2, 0, 0, giving 0.5 * (2 + 2t) = 1 + t, which runs from b to c.
axis_terms terms(float a, float b, float c, float d) noexcept {
  return {2.0f * b, -a + c, 2.0f * a - 5.0f * b + 4.0f * c - d, -a + 3.0f * b - 3.0f * c + d};
}

}  // namespace

curve_segment curve_segment::of(const std::vector<vec3>& in_points, int in_index) noexcept {
  const int last = static_cast<int>(in_points.size()) - 1;
  // Clamping the index is what doubles the end points: segment 0 asks for point -1 and gets point
  // 0.
  const auto at = [&](int k) -> const vec3& { return in_points[static_cast<size_t>(std::clamp(k, 0, last))]; };
  const vec3 &a = at(in_index - 1), &b = at(in_index), &c = at(in_index + 1), &d = at(in_index + 2);
  const axis_terms x = terms(a.x, b.x, c.x, d.x);
  const axis_terms y = terms(a.y, b.y, c.y, d.y);
  const axis_terms z = terms(a.z, b.z, c.z, d.z);
  return {{x.c0, y.c0, z.c0}, {x.c1, y.c1, z.c1}, {x.c2, y.c2, z.c2}, {x.c3, y.c3, z.c3}};
}

vec3 curve_segment::at(float in_t) const noexcept {
  const float t2 = in_t * in_t, t3 = t2 * in_t;
  const auto axis = [&](float c0, float c1, float c2, float c3) {
    return 0.5f * (c0 + c1 * in_t + c2 * t2 + c3 * t3);
  };
  return {axis(c0.x, c1.x, c2.x, c3.x), axis(c0.y, c1.y, c2.y, c3.y), axis(c0.z, c1.z, c2.z, c3.z)};
}

curve_spot spot_on(int in_segments, float in_t) noexcept {
  const float scaled = in_t * static_cast<float>(in_segments);
  // With 4 segments, t 0.625 scales to 2.5: segment 2, local 0.5. Just below t = 1 the product can
  // round up to in_segments, so the min keeps the index inside the list and local becomes 1.
  const int i = std::min(static_cast<int>(std::floor(scaled)), in_segments - 1);
  return {i, scaled - static_cast<float>(i)};
}

path_curve::path_curve(const std::vector<vec3>& in_points) : last_(in_points.back()) {
  const int segments = static_cast<int>(in_points.size()) - 1;
  segments_.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) segments_.push_back(curve_segment::of(in_points, i));
}

vec3 path_curve::point(float in_t) const noexcept {
  const float t = std::clamp(in_t, 0.0f, 1.0f);
  // Returns the stored end point itself, free of rounding from the polynomial.
  if (t >= 1.0f) return last_;
  const curve_spot s = spot_on(static_cast<int>(segments_.size()), t);
  return segments_[static_cast<size_t>(s.segment)].at(s.local);
}

}  // namespace engine::detail
