/*
 * Works out how long a shot flies and moves its object to the destination with a tween. set_info
 * stores the two ends and the time, and start_move reads them, so set_info must have succeeded
 * first. Both kinds of flight report the arrival when their tween completes.
 */
#include "combat/bullet_move.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/tween_path.h"
#include "units/stat_round.h"

namespace ns_bullet {

std::optional<float> bullet_move_abstract::calc_time(const engine::vec3& in_from, const engine::vec3& in_to,
                                                     float in_speed) {
  // Written as a negation so that a NaN speed is refused too.
  if (!(in_speed > 0.0f)) return std::nullopt;
  const float dx = ns_unit::round_half_even(in_to.x - in_from.x);
  const float dy = ns_unit::round_half_even(in_to.y - in_from.y);
  const float d = ns_unit::round_half_even(std::sqrt(dx * dx + dy * dy));
  // A NaN distance counts as one unit: at speed 8 the time is 0.125.
  if (std::isnan(d)) return std::fabs(1.0f / in_speed);
  return std::fabs(d / in_speed);
}

bool bullet_move_abstract::set_info(int32_t in_bullet_index, const engine::vec3& in_from, const engine::vec3& in_to,
                                    float in_speed) {
  const std::optional<float> time = calc_time(in_from, in_to, in_speed);
  if (!time) return false;
  bullet_index_ = in_bullet_index;
  pos_from_ = in_from;
  pos_to_ = in_to;
  time_ = *time;
  return true;
}

bool bullet_move_abstract::stop_object_tweens(engine::game_object* in_object) {
  if (in_object == nullptr) return false;
  engine::stop_tweens(in_object);
  return true;
}

bool bullet_move_linear::start_move(engine::game_object* in_object, std::function<void()> in_on_arrived,
                                    std::function<void()>) {
  // Old tweens are stopped before the new one is made; the other way round, the stop would end the
  // new flight as well.
  if (!stop_object_tweens(in_object)) return false;
  engine::tween_params p;
  p.duration = time_;
  p.on_complete = std::move(in_on_arrived);
  return engine::tween_move(in_object, pos_to_, std::move(p)) > 0;
}

engine::vec3 bullet_move_curve::peak() const {
  return {(pos_from_.x + pos_to_.x) * 0.5f, std::max(pos_from_.y, pos_to_.y) + 1.0f, 0.0f};
}

bool bullet_move_curve::start_move(engine::game_object* in_object, std::function<void()> in_on_arrived,
                                   std::function<void()> in_on_updated) {
  if (!stop_object_tweens(in_object)) return false;
  engine::tween_params p;
  p.duration = time_;
  p.on_complete = std::move(in_on_arrived);
  // The path begins where the object stands now, while peak() works from pos_from_: a flight from
  // (0, 0) to (4, 2) peaks at (2, 3).
  points_.assign({in_object->position(), peak(), pos_to_});
  return engine::tween_path(in_object, points_, std::move(p), std::move(in_on_updated)) > 0;
}

}  // namespace ns_bullet
