#pragma once
// The player's progress in every dungeon, one entry per dungeon scene in
// scene order. The login answer rebuilds it; it lives in memory only: the
// save of the dungeon type writes nothing and the save service has no
// provider for it, so nothing calls save_to_data or load_from_data today.
// They are kept as the save interface asks, ready for a provider.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/dungeon/dungeon_info.h"
#include "frame/data_struct.h"
#include "frame/save_data_interface.h"

namespace ns_dungeon {

class dungeon_info_mgr final : public ns_save_data::save_data_interface {
 public:
  using item_map = data_struct<int32_t, std::shared_ptr<dungeon_info>>;

  // The stored record: the table, written as a class
  // "ns_dungeon.dungeon_info_mgr+saved_data" whose one int32 array "items"
  // holds five numbers per entry (scene, level, last played level, clears,
  // free keys), in table order.
  struct saved_data {
    static constexpr const char* CLASS_NAME = "ns_dungeon.dungeon_info_mgr+saved_data";
    static constexpr size_t FIELDS = 5;
    item_map items;

    // 1 and the stream; 0 when it cannot be written.
    int to_bytes(std::vector<uint8_t>& out_bytes) const;
    // 1 when the bytes hold a whole record; 0 otherwise (`out_why` says why,
    // `out_record` unchanged).
    static int from_bytes(const std::vector<uint8_t>& in_bytes, saved_data& out_record, std::string& out_why);
  };

  static dungeon_info_mgr& instance();
  dungeon_info_mgr(const dungeon_info_mgr&) = delete;
  dungeon_info_mgr& operator=(const dungeon_info_mgr&) = delete;

  // Fresh entries for every dungeon scene.
  void init();
  // init, then save. True.
  bool reset() override;
  // The table as a saved_data record; empty when it cannot be written.
  std::vector<uint8_t> save_to_data() override;
  // Takes a record's table; false (nothing changes) for absent or unreadable bytes.
  bool load_from_data(const std::vector<uint8_t>& in_bytes) override;
  // Asks the save service for the dungeon type, which writes nothing.
  bool save() override;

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

  item_map items_;
};

}  // namespace ns_dungeon
