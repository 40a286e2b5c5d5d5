/*
 * Runs a shot whose hit is timed. init or set_data works out the start, destination, speed and
 * flight time; start_flight then leads to start_move, which turns and plays the projectile and
 * starts fly(). That routine waits out the flight, hurts, waits for the impact to show and reports
 * completion.
 */
#include "combat/bullet_particle.h"

#include <cmath>

#include "combat/bullet_data.h"
#include "combat/bullet_move.h"
#include "combat/projectile_script.h"
#include "engine/game_object.h"

namespace ns_bullet {

float bullet_particle::get_scale(int32_t in_bullet_index) {
  // Both ends of the range count as small, so the small indices must stay next to each other.
  return in_bullet_index >= bullet_enum::BULLET_SMALL_BLUE && in_bullet_index <= bullet_enum::BULLET_SMALL_PINK ? 0.7f
                                                                                                              : 0.4f;
}

bool bullet_particle::init(record_ptr in_record) {
  if (!bullet_abstract::init(std::move(in_record))) return false;
  type_ = bullet_enum::item_type::PARTICLE;
  const std::shared_ptr<bullet_data> found = row();
  return found && set_info(*found);
}

bool bullet_particle::set_data(record_ptr in_record) {
  if (!bullet_abstract::set_data(std::move(in_record))) return false;
  const std::shared_ptr<bullet_data> found = row();
  return found && set_info(*found);
}

bool bullet_particle::set_info(const bullet_data& in_row) {
  const std::optional<engine::vec3> from = start_point();
  if (!from || projectile_ == nullptr) return false;
  // The view is placed before the flight starts because start_move takes its origin from the
  // owner's position.
  owner()->set_position(*from);
  const std::optional<engine::vec3> to = dest_point(0.05f);
  if (!to) return false;
  dest_ = *to;
  const float speed = bullet_enum::DEFAULT_VEL + in_row.speed_offset();
  // A speed of 0 or less has no flight time: the view does not start.
  const std::optional<float> time = bullet_move_abstract::calc_time(*from, dest_, speed);
  if (!time) return false;
  time_ = *time;
  vel_ = speed;
  return start_flight();
}

void bullet_particle::start_move() {
  if (did_start_ || projectile_ == nullptr || projectile_->owner() == nullptr) return;
  did_start_ = true;
  engine::game_object* body = projectile_->owner();
  const engine::vec3 at = owner()->position();
  body->set_position(at);
  // Radians to degrees, without the 90 that image shots add: a target straight to the right gives
  // 0.
  body->set_rotation(std::atan2(dest_.y - at.y, dest_.x - at.x) * 57.29578f);
  projectile_->play(get_scale(bullet_index_), vel_, time_);
  flight_ = start_routine(fly());
}

engine::routine bullet_particle::fly() {
  co_await engine::wait_seconds(time_);
  onArrived();
  co_await engine::wait_seconds(IMPACT_TIME);
  dispatch_complete();
}

void bullet_particle::onArrived() {
  if (!did_start_) return;
  // Cleared so that a second arrival does nothing and a reused view can start again.
  did_start_ = false;
  do_hurt();
}

}  // namespace ns_bullet
