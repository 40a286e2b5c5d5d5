#pragma once
// The dungeons' shared entry counter as the server last reported it: the
// entries held now and at most; a counted entry lowers it at once and is
// reported to the server.
#include <cstdint>

#include "frame/multicast_event.h"

namespace ns_dungeon {

class dungeon_cooltime_mgr {
 public:
  static dungeon_cooltime_mgr& instance();
  dungeon_cooltime_mgr(const dungeon_cooltime_mgr&) = delete;
  dungeon_cooltime_mgr& operator=(const dungeon_cooltime_mgr&) = delete;

  // The seconds until the next entry comes back.
  multicast_event<void(int32_t)> event_refresh;
  bool dispatch_refresh(int32_t in_remain_sec) { return event_refresh.dispatch(in_remain_sec); }

  void init() { count_ = max_count_ = 0; }
  // Stores both counts and raises the refresh with the seconds. 1.
  int set_info(int32_t in_count, int32_t in_max_count, int32_t in_remain_sec);
  // One entry taken and reported; false, nothing sent, with none left.
  bool use_count(int32_t in_scene_index);

  int32_t count() const { return count_; }
  int32_t max_count() const { return max_count_; }
  bool is_enable_use() const { return count_ > 0; }

 private:
  dungeon_cooltime_mgr() = default;

  int32_t count_ = 0;
  int32_t max_count_ = 0;
};

}  // namespace ns_dungeon
