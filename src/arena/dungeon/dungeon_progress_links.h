#pragma once
// What the dungeon progress asks of the dungeon requests, which are built
// above it: the report of one counted entry and the refresh of the free
// keys and counters when their reset countdown ends. Filled in app/; an
// empty link sends nothing.
#include <cstdint>
#include <functional>

namespace ns_dungeon {

struct dungeon_progress_links {
  // One entry of the counter was spent on that dungeon scene.
  std::function<bool(int32_t in_scene_index)> cooltime_sub;
  // The free keys, the entry counter and the reset countdown asked again.
  std::function<bool()> dungeon_refresh;

  static dungeon_progress_links& instance();
  void reset_to_defaults() { *this = dungeon_progress_links{}; }
};

}  // namespace ns_dungeon
