#pragma once
// A tween of the world position along a path of points (a curve through
// every point: Catmull-Rom, the end points doubled), with a callback after
// every step. Built on tween_value, so it shares the tween library's time
// base, frame phase, stopping and lifetime rules (engine/tween.h).
#include <functional>
#include <vector>

#include "engine/tween.h"
#include "engine/vec.h"

namespace engine {

// The point at t in [0, 1] of the curve through the points (each segment an equal share of t).
vec3 path_point(const std::vector<vec3>& in_points, float in_t);
// From the first point to the last; -1 for fewer than two points or a null object.
int tween_path(game_object* in_object, std::vector<vec3> in_points, tween_params in_params,
               std::function<void()> in_on_step);

}  // namespace engine
