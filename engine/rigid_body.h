#pragma once
// A minimal rigid body: a velocity that moves its object every frame by the
// scaled frame time, optional gravity, and impulses. The transform is 2D, so
// the object's forward axis is the direction of its rotation about z.
#include "engine/component.h"
#include "engine/vec.h"

namespace engine {

class rigid_body : public component {
 public:
  static constexpr float GRAVITY = -9.81f;

  bool use_gravity() const noexcept { return use_gravity_; }
  void set_use_gravity(bool in_value) noexcept { use_gravity_ = in_value; }
  vec3 velocity() const noexcept { return velocity_; }
  void set_velocity(vec3 in_velocity) noexcept { velocity_ = in_velocity; }
  float mass() const noexcept { return mass_; }
  // Masses of 0 or less are refused.
  void set_mass(float in_mass) noexcept {
    if (in_mass > 0.0f) mass_ = in_mass;
  }
  // Adds in_amount / mass to the velocity along the object's forward axis.
  void add_forward_impulse(float in_amount);
  // The unit vector the object faces; (1, 0, 0) at rotation 0.
  vec3 forward() const;

  void update() override;

 private:
  bool use_gravity_ = true;
  vec3 velocity_{};
  float mass_ = 1.0f;
};

}  // namespace engine
