#pragma once
// A normal attack that also hits units of the opposing side near the
// attacker (or anywhere with range -1), up to a count, with at most one
// projectile per target.
#include "combat/unit_attack_normal.h"

namespace ns_unit {

class unit_attack_multi : public unit_attack_normal {
 public:
  static constexpr int32_t ADD_COUNT_MAX = 9999;

  // The count includes the main target.
  unit_attack_multi(unit& io_owner, float in_attack_interval, float in_range, int32_t in_count);

  bool attack_target_add(unit* in_target, bool in_is_multi_enable) override;
  int32_t get_bullet_count(const std::vector<engine::vec2>& in_bullet_pos_list) const override;
  float range() const { return range_; }
  int32_t add_count() const { return add_count_; }

 private:
  float range_;
  int32_t add_count_;
};

}  // namespace ns_unit
