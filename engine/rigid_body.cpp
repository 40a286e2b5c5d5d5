/*
 * Integrates a velocity into the owner's position each frame and turns impulses into velocity
 * along its facing.
 */
#include "engine/rigid_body.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"

namespace engine {

vec3 rigid_body::forward() const {
  constexpr float DEG_TO_RAD = 0.017453292f;
  const float angle = owner() != nullptr ? owner()->rotation() * DEG_TO_RAD : 0.0f;
  // Rotation is in degrees: 90 gives about (0, 1, 0).
  return {std::cos(angle), std::sin(angle), 0.0f};
}

void rigid_body::add_forward_impulse(float in_amount) {
  const vec3 dir = forward();
  // An impulse of 6 on mass 2 adds 3; set_mass keeps the divisor above zero.
  const float dv = in_amount / mass_;
  velocity_ = {velocity_.x + dir.x * dv, velocity_.y + dir.y * dv, velocity_.z + dir.z * dv};
}

void rigid_body::update() {
  if (owner() == nullptr) return;
  const float dt = delta_time();
  // Velocity changes before the move, so gravity already counts this frame.
  if (use_gravity_) velocity_.y += GRAVITY * dt;
  const vec3 at = owner()->position();
  owner()->set_position({at.x + velocity_.x * dt, at.y + velocity_.y * dt, at.z + velocity_.z * dt});
}

}  // namespace engine
