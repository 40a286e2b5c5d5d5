#pragma once
// What the stat detail popup asks of the subsystems above it: the player's
// hero or soldier with its stats recomputed for a scene (heroes), and the
// scene's name (battle scenes). app/ fills them; empty, no unit is found.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "abilities/stat_detail_data.h"

namespace ns_stat_detail {

// The shown unit: its name, level and stats.
struct stat_detail_unit {
  std::string name;
  int32_t lv = -1;
  unit_stat_view stat;
};

struct stat_detail_links {
  // Recomputes the player's hero (unit type HERO, by hero index) or soldier
  // (SOLDIER, by inventory index) for the scene; none when it is not owned.
  std::function<std::optional<stat_detail_unit>(int32_t in_unit_type, int32_t in_hero_index,
                                                 int32_t in_inventory_index, int32_t in_scene)>
      refresh_unit;
  std::function<std::string(int32_t in_scene)> scene_name;

  static stat_detail_links& instance();
  // Empties every entry (tests).
  void reset_to_defaults() { *this = stat_detail_links{}; }
};

}  // namespace ns_stat_detail
