/*
 * Caps the stored levels on reading, leaving the stored values untouched.
 */
#include "arena/dungeon/dungeon_info.h"

#include <algorithm>

#include "arena/dungeon/dungeon_mgr.h"

namespace ns_dungeon {

int32_t dungeon_info::lv() const {
  const int32_t max_lv = dungeon_mgr::instance().get_max_lv(scene_index_);
  return max_lv < 0 ? -1 : std::min(lv_, max_lv);
}

// Stored levels 12 and 11 under a maximum of 10 both read 10.
int32_t dungeon_info::last_play_lv() const { return std::min(lv(), last_play_lv_); }

}  // namespace ns_dungeon
