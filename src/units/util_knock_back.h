#pragma once
// util_knock_back: pushes a hit unit back along x through its model object:
// a short push for normal hits, a longer tweened push for skills and hits
// that carry a distance, reduced by the unit's knock-back resistance.
// Stateless; main thread only.

#include "frame/battle_enums.h"

namespace ns_unit {

class unit;

class util_knock_back {
 public:
  static constexpr float NORMAL_PUSH = 0.03f;
  static constexpr float NORMAL_PUSH_TIME = 0.1f;
  static constexpr float SKILL_PUSH_TIME_MIN = 0.1f;
  static constexpr float SKILL_PUSH_TIME_RANGE = 0.4f;
  static constexpr float SKILL_PUSH_SHORT = 0.1f;
  static constexpr float SKILL_PUSH_LONG = 2.0f;

  static util_knock_back& instance();

  bool knock_back(unit* in_unit, const unit* in_from, float in_distance, unit_enum::attack_type in_attack_type) const;
  bool knock_back_by_skill(unit* in_unit, const unit* in_from, float in_distance, bool in_is_force,
                           bool in_is_dir_by_pos) const;
  bool knock_back_by_normal_attack(unit* in_unit, const unit* in_from) const;
  // Signed push along x; 0 without direction.
  float calc_knock_back_distance(const unit* in_unit, const unit* in_from, float in_distance,
                                 bool in_is_dir_by_pos) const;
  unit_enum::dir find_knock_back_dir(const unit* in_unit, const unit* in_from, bool in_is_dir_by_pos) const;
  // 0.1 s up to a push of 0.1, 0.5 s from 2 on, linear between.
  static float skill_push_duration(float in_distance);

 private:
  util_knock_back() = default;
};

}  // namespace ns_unit
