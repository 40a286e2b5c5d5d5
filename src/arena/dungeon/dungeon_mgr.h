#pragma once
// The dungeon manager as the dungeon progress needs it: the definitions'
// top levels and the event raised after the free keys were read. The
// manager's requests, entry payment and definitions are built on it.
#include <cstdint>

#include "arena/dungeon/util_dungeon_data.h"
#include "frame/multicast_event.h"

namespace ns_dungeon {

class dungeon_mgr {
 public:
  static dungeon_mgr& instance();
  dungeon_mgr(const dungeon_mgr&) = delete;
  dungeon_mgr& operator=(const dungeon_mgr&) = delete;

  multicast_event<void()> event_key_refresh;
  bool dispatch_key_refresh() { return event_key_refresh.dispatch(); }

  // The definition's max level; -1 for a dungeon without one.
  int32_t get_max_lv(int32_t in_scene_index) const;

  util_dungeon_data& util_data() { return util_data_; }

 private:
  dungeon_mgr() = default;

  util_dungeon_data util_data_;
};

}  // namespace ns_dungeon
