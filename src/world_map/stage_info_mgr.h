#pragma once
// The player's progress, one record per stage touched, in arrival order.
// Filled from the server at login and after a progress fetch, changed
// locally by clears and reward takes; never written to the device (its save
// asks the save registry for STAGE, which has no file).
//
// A single instance created on first use. Main thread only.
#include <cstdint>
#include <vector>

#include "frame/data_struct.h"
#include "frame/save_data_interface.h"
#include "world_map/stage_info.h"

namespace map {

class stage_reward_data;

class stage_info_mgr final : public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "map.stage_info_mgr";
  static stage_info_mgr& instance();
  stage_info_mgr() = default;
  stage_info_mgr(const stage_info_mgr&) = delete;
  stage_info_mgr& operator=(const stage_info_mgr&) = delete;

  // Null for a negative index; `in_need_add` creates a missing record.
  stage_info_ptr get_item(int32_t in_stage_index, bool in_need_add);
  stage_info_ptr add_item(int32_t in_stage_index);
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  // -1 without a record; capped by the stage's top level with
  // `in_is_check_max_lv` (-1 then for a stage missing from the table).
  int32_t get_lv(int32_t in_stage_index, bool in_is_check_max_lv, bool in_need_add);
  int32_t get_clear_time(int32_t in_stage_index) const;

  // One stage row of an answer; the first row of a stage wins, lv below 1
  // makes no record.
  bool load_from_server(int32_t in_stage_index, int32_t in_lv, int32_t in_lv_for_reward, int32_t in_clear_time);
  // One reward row: a NORMAL entry added to an existing record.
  bool load_reward_from_server(int32_t in_stage_index, int32_t in_list_index);
  // A won battle on the stage's current level; true when the record changed.
  bool set_clear(int32_t in_stage_index);
  // A taken reward entry: recorded, reported to the server, counted.
  bool add_reward(int32_t in_stage_index, const stage_reward_data* in_entry, int32_t in_stage_lv,
                  bool in_is_received);
  // Recounts the map stats from the records; false when there are none.
  bool set_after_load();

  bool reset() override;
  std::vector<uint8_t> save_to_data() override { return {}; }
  bool load_from_data(const std::vector<uint8_t>&) override { return true; }
  bool save() override;

 private:
  const stage_info* find(int32_t in_stage_index) const;

  data_struct<int32_t, stage_info_ptr> items_;
};

}  // namespace map
