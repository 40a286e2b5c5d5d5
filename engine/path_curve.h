#pragma once
// Internal: the curve of engine/tween_path.h (Catmull-Rom through every
// point, the end points doubled, each segment an equal share of t). A
// path_curve works each segment's polynomial out once, for a tween that asks
// for a point every frame; its points are exactly path_point's, the same
// float operations in the same order, only the per-segment work done ahead.
#include <vector>

#include "engine/vec.h"

namespace engine::detail {

// One segment per axis: 0.5 * (c0 + c1 t + c2 t^2 + c3 t^3), from the point
// before it, its two ends and the point after it.
struct curve_segment {
  vec3 c0, c1, c2, c3;

  // Segment in_index of the curve through in_points (two at least).
  static curve_segment of(const std::vector<vec3>& in_points, int in_index) noexcept;
  vec3 at(float in_t) const noexcept;
};

// The segment that t in [0, 1) falls on, out of in_segments, and t within it.
struct curve_spot {
  int segment;
  float local;
};
curve_spot spot_on(int in_segments, float in_t) noexcept;

class path_curve {
 public:
  // At least two points.
  explicit path_curve(const std::vector<vec3>& in_points);
  // The point at t (clamped to [0, 1]).
  vec3 point(float in_t) const noexcept;

 private:
  std::vector<curve_segment> segments_;
  vec3 last_;
};

}  // namespace engine::detail
