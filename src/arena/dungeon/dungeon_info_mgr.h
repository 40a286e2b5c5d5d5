#pragma once
// The player's progress in every dungeon, one entry per dungeon scene in
// scene order. The login answer rebuilds it; it lives in memory only (the
// save of the dungeon type writes nothing), so its record is neither
// serialised nor read back.
#include <cstdint>
#include <memory>
#include <vector>

#include "arena/dungeon/dungeon_info.h"
#include "frame/data_struct.h"

namespace ns_dungeon {

class dungeon_info_mgr {
 public:
  static dungeon_info_mgr& instance();
  dungeon_info_mgr(const dungeon_info_mgr&) = delete;
  dungeon_info_mgr& operator=(const dungeon_info_mgr&) = delete;

  // Fresh entries for every dungeon scene.
  void init();
  // init, then save. True.
  bool reset();
  // Asks the save service for the dungeon type, which writes nothing.
  bool save() const;

  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  dungeon_info* get_item(int32_t in_scene_index) const;
  int32_t get_lv(int32_t in_scene_index) const;
  int32_t get_last_play_lv(int32_t in_scene_index) const;
  int32_t get_clear_count(int32_t in_scene_index) const;
  bool set_lv(int32_t in_scene_index, int32_t in_lv);
  // Raises the reached level after a won battle of that level.
  bool set_clear(int32_t in_scene_index, int32_t in_lv);
  // One login row; refused below level 1 or without entry.
  bool load_from_server(int32_t in_scene_index, int32_t in_lv, int32_t in_last_play_lv, int32_t in_clear_count);
  // Every entry's free keys to 0; false without entries.
  bool reset_free_key();

 private:
  dungeon_info_mgr() { init(); }

  data_struct<int32_t, std::shared_ptr<dungeon_info>> items_;
};

}  // namespace ns_dungeon
