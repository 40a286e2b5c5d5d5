#pragma once
// A tween of the world position along a path of points (a curve through
// every point: Catmull-Rom, the end points doubled), with a callback after
// every step. A value tween (tween_kind::value) from 0 to 1, so it shares the
// tween library's time base, frame phase, stopping and lifetime rules
// (engine/tween.h); the curve is worked out once, when it starts.
#include <functional>
#include <vector>

#include "engine/tween.h"
#include "engine/vec.h"

namespace engine {

// The point at t in [0, 1] of the curve through the points (each segment an equal share of t).
vec3 path_point(const std::vector<vec3>& in_points, float in_t);
// From the first point to the last; -1 for fewer than two points or a null object.
// The points are copied into the curve; a caller that starts many paths
// keeps one vector for them.
int tween_path(game_object* in_object, const std::vector<vec3>& in_points, tween_params in_params,
               std::function<void()> in_on_step);

}  // namespace engine
