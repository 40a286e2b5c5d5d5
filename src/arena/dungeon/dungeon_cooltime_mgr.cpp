/*
 * Holds the shared entry counter in one instance: set_info overwrites it and use_count spends from
 * it.
 */
#include "arena/dungeon/dungeon_cooltime_mgr.h"

#include "arena/dungeon/dungeon_progress_links.h"

namespace ns_dungeon {

dungeon_cooltime_mgr& dungeon_cooltime_mgr::instance() {
  static dungeon_cooltime_mgr mgr;
  return mgr;
}

int dungeon_cooltime_mgr::set_info(int32_t in_count, int32_t in_max_count, int32_t in_remain_sec) {
  count_ = in_count;
  max_count_ = in_max_count;
  // Raised after both counts are stored, so listeners read the new ones.
  dispatch_refresh(in_remain_sec);
  return 1;
}

bool dungeon_cooltime_mgr::use_count(int32_t in_scene_index) {
  if (count_ < 1) return false;
  --count_;
  const dungeon_progress_links& links = dungeon_progress_links::instance();
  // The link may be unset; the entry is still spent and true returned.
  if (links.cooltime_sub) links.cooltime_sub(in_scene_index);
  return true;
}

}  // namespace ns_dungeon
