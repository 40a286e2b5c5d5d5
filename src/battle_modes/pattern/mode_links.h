#pragma once
// What the battle modes reach of the missions, which stand above them: a
// mission's value set and a daily mission's count raised, by the missions'
// own numbers. Filled in app/; while empty, nothing is counted.
#include <cstdint>
#include <functional>

namespace ns_battle_mode {

struct mode_links {
  // The mission of that number takes the value.
  std::function<void(int32_t in_mission, int32_t in_value)> mission_set;
  // The daily mission of that number counts the value more.
  std::function<void(int32_t in_daily_mission, int32_t in_value)> daily_add;

  static mode_links& instance();
  void reset_to_defaults() { *this = mode_links{}; }
};

}  // namespace ns_battle_mode
