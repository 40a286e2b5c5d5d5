#pragma once
// The table half of the bullet manager: the two bullet tables and the
// projectile scale.
#include <cstdint>
#include <memory>

#include "combat/bullet_data.h"

namespace ns_bullet {

class bullet_mgr {
 public:
  static bullet_mgr& instance();

  std::shared_ptr<bullet_data> get_data(int32_t in_bullet_index) const;
  std::shared_ptr<bullet_unit_data> get_bullet_unit_data(int32_t in_bullet_unit_type) const;
  // 1 for the durian ball and for a boss's bullets, 0.6 for all others.
  static float calc_scale(int32_t in_bullet_index, bool in_is_boss, float in_y);

 private:
  bullet_mgr() = default;
};

}  // namespace ns_bullet
