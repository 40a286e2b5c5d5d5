#pragma once
// The stage table: stage index to stage, read once at start-up from the
// stage data file; the map tool edits and writes the same instance.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world_map/reward_stat.h"
#include "world_map/stage_file.h"

namespace map {

class stage_data_mgr {
 public:
  static stage_data_mgr& instance();

  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  int count() const { return items_.count(); }
  // Null for a negative or missing index.
  stage_data_ptr get_item(int32_t in_index) const;
  int32_t get_max_lv(int32_t in_index) const;

  // Takes the table the bytes hold and runs the after-load; false (table
  // unchanged, the reason in last_error) when they do not read whole.
  bool load(const std::vector<uint8_t>* in_bytes);
  // The table's bytes; nullopt when they cannot be written.
  std::optional<std::vector<uint8_t>> save() const;
  const std::string& last_error() const { return last_error_; }

  // --- the map tool ---
  stage_data_ptr add_item();
  bool remove_item(int32_t in_index);
  void reset() { items_.reset(); }
  int reset_str();
  // True when a stage fails its before-save check (none does).
  bool check_exception() const { return false; }
  bool is_connected(int32_t in_src, int32_t in_dest) const;
  bool is_connected_next(int32_t in_src, int32_t in_dest) const;
  bool connect_item(int32_t in_src, int32_t in_dest);
  bool disconnect_item(int32_t in_src, int32_t in_dest);

 private:
  stage_data_mgr() = default;
  void set_after_load();
  void register_stage(const stage_data& in_stage, int& io_normal_count);
  void count_rewards(const stage_data& in_stage, stat_counts& io_counts);

  stage_file::table items_;
  std::string last_error_;
};

}  // namespace map
