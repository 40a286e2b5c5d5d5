#include "engine/tween_path.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/path_curve.h"

namespace engine {

vec3 path_point(const std::vector<vec3>& in_points, float in_t) {
  if (in_points.empty()) return {};
  if (in_points.size() == 1) return in_points.front();
  const int segments = static_cast<int>(in_points.size()) - 1;
  const float t = std::clamp(in_t, 0.0f, 1.0f);
  if (t >= 1.0f) return in_points.back();
  const detail::curve_spot s = detail::spot_on(segments, t);
  return detail::curve_segment::of(in_points, s.segment).at(s.local);
}

int tween_path(game_object* in_object, std::vector<vec3> in_points, tween_params in_params,
               std::function<void()> in_on_step) {
  if (in_object == nullptr || in_points.size() < 2) return -1;
  return tween_value(in_object, 0.0f, 1.0f, std::move(in_params),
                     [in_object, curve = detail::path_curve(in_points), step = std::move(in_on_step)](float in_t) {
                       in_object->set_position(curve.point(in_t));
                       if (step) step();
                     });
}

}  // namespace engine
