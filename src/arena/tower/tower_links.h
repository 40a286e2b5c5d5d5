#pragma once
// What the tower reads of subsystems above it: the ability ratio of one of
// the player's trophies (the return's floor and reward boosts) and the
// tower-clear mission's progress. Filled in app/; an empty trophy link reads 0, an
// empty mission link reports nothing.
#include <cstdint>
#include <functional>

namespace ns_infinity_tower {

struct tower_links {
  // The ability ratio of the player's trophy of that index; 0 without one.
  std::function<float(int32_t in_trophy_index)> trophy_ratio;
  // The tower-clear mission is told the floors cleared so far.
  std::function<void(int32_t in_value)> mission_clear;

  static tower_links& instance();
  void reset_to_defaults() { *this = tower_links{}; }
};

}  // namespace ns_infinity_tower
