#include "engine/tween_path.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace engine {

namespace {

vec3 catmull_rom(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  const auto axis = [&](float a, float b, float c, float d) {
    return 0.5f * ((2.0f * b) + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                   (-a + 3.0f * b - 3.0f * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

vec3 path_point(const std::vector<vec3>& in_points, float in_t) {
  if (in_points.empty()) return {};
  if (in_points.size() == 1) return in_points.front();
  const int segments = static_cast<int>(in_points.size()) - 1;
  const float t = std::clamp(in_t, 0.0f, 1.0f);
  if (t >= 1.0f) return in_points.back();
  const float scaled = t * static_cast<float>(segments);
  const int i = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
  const auto at = [&](int k) { return in_points[static_cast<size_t>(std::clamp(k, 0, segments))]; };
  return catmull_rom(at(i - 1), at(i), at(i + 1), at(i + 2), scaled - static_cast<float>(i));
}

int tween_path(game_object* in_object, std::vector<vec3> in_points, tween_params in_params,
               std::function<void()> in_on_step) {
  if (in_object == nullptr || in_points.size() < 2) return -1;
  return tween_value(in_object, 0.0f, 1.0f, std::move(in_params),
                     [in_object, points = std::move(in_points), step = std::move(in_on_step)](float in_t) {
                       in_object->set_position(path_point(points, in_t));
                       if (step) step();
                     });
}

}  // namespace engine
