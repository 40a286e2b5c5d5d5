#pragma once
// What the world map manager needs of later subsystems: the guild war's last
// played region. Filled once at start-up (app/); an empty link reads -1.
#include <cstdint>
#include <functional>

namespace map {

struct map_mgr_links {
  std::function<int32_t()> guild_last_played_stage_index;

  static map_mgr_links& instance();
};

}  // namespace map
