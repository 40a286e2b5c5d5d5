/*
 * Flies a particle by rigid body for a set time, then swaps it for an impact particle at the spot
 * reached. play() starts the motion and a routine that does the swap; both particles are made once
 * and kept for later plays.
 */
#include "combat/projectile_script.h"

#include "engine/game_object.h"
#include "engine/rigid_body.h"
#include "engine/templates.h"

namespace ns_bullet {

bool QuarnProjectileScript::init() const {
  return !template_projectile_particle_.empty() && !template_impact_particle_.empty() && rigid_body_ != nullptr;
}

engine::game_object* QuarnProjectileScript::particle(engine::ref<engine::game_object>& io_kept,
                                                     const std::string& in_template) {
  if (io_kept.get() == nullptr && owner() != nullptr) {
    engine::game_object* made = engine::instantiate(in_template, owner());
    if (made != nullptr) made->set_local_position({});
    io_kept = engine::ref<engine::game_object>(made);
  }
  engine::game_object* kept = io_kept.get();
  // Applied on each call, so a kept particle takes the scale of the current play.
  if (kept != nullptr) kept->set_local_scale({scale_, scale_, scale_});
  return kept;
}

bool QuarnProjectileScript::set_projectile_particle() {
  return particle(projectile_particle_, template_projectile_particle_) != nullptr;
}

bool QuarnProjectileScript::set_impact_particle() {
  engine::game_object* impact = particle(impact_particle_, template_impact_particle_);
  if (impact == nullptr) return false;
  impact->set_rotation(0.0f);
  impact->set_position(owner()->position());
  impact->set_active(true);
  return true;
}

bool QuarnProjectileScript::play(float in_scale, float in_speed, float in_duration) {
  // Written as negated comparisons so that NaN is refused too.
  if (!(in_scale > 0.0f) || !(in_duration > 0.0f) || rigid_body_ == nullptr) return false;
  duration_ = in_duration;
  scale_ = in_scale;
  rigid_body_->set_use_gravity(false);
  // Clears what an earlier play left, or the impulse would add to it.
  rigid_body_->set_velocity({});
  rigid_body_->add_forward_impulse(in_speed);
  if (!set_projectile_particle()) return false;
  projectile_particle_.get()->set_active(true);
  if (engine::game_object* impact = impact_particle_.get()) impact->set_active(false);
  // Without this, a 1 s flight restarted after 0.4 s would be ended by the old routine 0.6 s
  // later.
  end_.stop();
  end_ = start_routine(end_after_duration());
  return true;
}

engine::routine QuarnProjectileScript::end_after_duration() {
  if (duration_ <= 0.0f) co_return;
  co_await engine::wait_seconds(duration_);
  set_impact_particle();
  if (engine::game_object* flying = projectile_particle_.get()) flying->set_active(false);
  if (rigid_body_ != nullptr) rigid_body_->set_velocity({});
}

}  // namespace ns_bullet
