#pragma once
// A side's movement speeds: the formation moves at the pace of the side's
// slowest unit, a hero's squad at the pace of its slowest member.
#include <cstdint>
#include <unordered_map>

#include "frame/shared_enums.h"

namespace ns_unit {
class unit;
}

namespace ns_team {

class util_vel_formation {
 public:
  explicit util_vel_formation(team_enum::team_type in_team) : team_(in_team) {}
  // Recomputed on every call while no unit holds the pace (always, today).
  float get_vel();
  float set_vel();
  void reset();
  // The smallest non-zero move speed of the side's units, dead ones included.
  float find_vel() const;

 private:
  team_enum::team_type team_;
  int32_t unit_id_ = -1;
  float vel_ = 0.0f;
};

class util_vel_squad {
 public:
  // The squad's speed for a hero or a unit a hero made, computed once a
  // battle; other units move at their own speed.
  float get_vel(const ns_unit::unit* in_unit);
  float set_vel(const ns_unit::unit* in_hero);
  // The hero's speed, lowered by each of its soldiers that moves slower.
  static float find_vel(const ns_unit::unit* in_hero);
  bool reset();

 private:
  // Keyed by hero id; only looked up, never walked.
  std::unordered_map<int32_t, float> items_;
};

}  // namespace ns_team
