#pragma once
// What the dungeon requests tell subsystems above them: a dungeon battle was
// played out (the daily mission counts it). Filled in app/; an empty link
// counts nothing.
#include <cstdint>
#include <functional>

namespace ns_dungeon {

struct dungeon_links {
  // The daily mission of dungeon plays gains the value.
  std::function<void(int32_t in_value)> mission_daily_play;

  static dungeon_links& instance();
  void reset_to_defaults() { *this = dungeon_links{}; }
};

}  // namespace ns_dungeon
