#pragma once
// The particle projectile: it turns its physics projectile towards a point
// on the target and plays it; the hit comes when the flight time is up (not
// from a collision), and the view stays a second longer for the impact.
#include "combat/bullet_abstract.h"

namespace ns_bullet {

class QuarnProjectileScript;

class bullet_particle : public bullet_abstract {
 public:
  static constexpr const char* TAG = "bullet.bullet_particle";
  static constexpr float IMPACT_TIME = 1.0f;

  // The projectile set in the template.
  QuarnProjectileScript* projectile_ = nullptr;

  bool init(record_ptr in_record) override;
  bool set_data(record_ptr in_record) override;
  // 0.7 for the small coloured bullets, 0.4 for the others.
  static float get_scale(int32_t in_bullet_index);

  float time() const { return time_; }
  float vel() const { return vel_; }
  const engine::vec3& dest() const { return dest_; }

 private:
  bool set_info(const bullet_data& in_row);
  void start_move() override;
  engine::routine fly();
  void onArrived();

  engine::vec3 dest_{};
  float time_ = 0.5f;
  float vel_ = 0.0f;
  engine::routine_handle flight_;
};

}  // namespace ns_bullet
