#pragma once
// The physics projectile a particle bullet plays: a flying particle pushed
// along the object's forward axis by its rigid body, and an impact particle
// shown where it is when the flight time is up. The hit itself does not
// depend on where the body carries it (the particle view times it).
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class game_object;
class rigid_body;
}  // namespace engine

namespace ns_bullet {

class QuarnProjectileScript : public engine::component {
 public:
  static constexpr const char* TAG = "QuarnProjectileScript";

  // The template's settings: the two particle templates and the body.
  std::string template_projectile_particle_;
  std::string template_impact_particle_;
  engine::rigid_body* rigid_body_ = nullptr;

  // Whether the template set all three.
  bool init() const;
  // Launches: no gravity, velocity 0, then an impulse of the speed forward;
  // false for a scale or duration of 0 or less, without body, or when the
  // flying particle cannot be made.
  bool play(float in_scale, float in_speed, float in_duration);
  bool set_projectile_particle();
  bool set_impact_particle();

  float duration() const { return duration_; }
  float scale() const { return scale_; }
  engine::game_object* projectile_particle() const { return projectile_particle_.get(); }
  engine::game_object* impact_particle() const { return impact_particle_.get(); }

 private:
  engine::routine end_after_duration();
  // The kept instance of a template, made on first use as a child, scaled.
  engine::game_object* particle(engine::ref<engine::game_object>& io_kept, const std::string& in_template);

  engine::ref<engine::game_object> projectile_particle_;
  engine::ref<engine::game_object> impact_particle_;
  engine::routine_handle end_;
  float duration_ = 1.0f;
  float scale_ = 1.0f;
};

}  // namespace ns_bullet
