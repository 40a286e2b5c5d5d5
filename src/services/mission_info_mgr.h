#pragma once
// The player's leveled missions: each mission's level and running counter.
// Every accepted report is sent at once; the level rises only on a take.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"

namespace ns_mission::mission {

struct mission_info {
  int32_t index_ = -1;
  int32_t level_ = 1;
  int32_t progress_value_ = 0;
};

using mission_info_ptr = std::shared_ptr<mission_info>;

class mission_info_mgr {
 public:
  static constexpr const char* TAG = "ns_mission.mission.mission_info_mgr";
  static mission_info_mgr& instance();

  // The one entry of every reporter: the record's add type decides. 1 when
  // something changed.
  int set_value(int32_t in_index, int32_t in_value);
  // Adds to the counter (saturating at the int maximum); notice and LEVEL_UP
  // when the current level has just become complete.
  int add_value(int32_t in_index, int32_t in_value);
  // Raises the counter to the value; 0 when it is not above it. The notice
  // without sound when the level has just become complete.
  int set_value_internal(int32_t in_index, int32_t in_value);
  bool is_complete(const mission_info* in_info) const;
  // Sends the take and raises the level at once; 0 when the mission is not
  // complete or the send is refused.
  int take_reward(int32_t in_index);
  // Null for a negative index; a missing entry is made (level 1) when asked.
  mission_info_ptr get_item(int32_t in_index, bool in_is_add);
  // Adds an entry; refused for a negative index (no lookup could reach it)
  // and for an index already held.
  int load_from_server(int32_t in_index, int32_t in_level, int32_t in_progress_value);
  int32_t take_enable_count() const;
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  void reset();
  bool show_complete_notice(const mission_info* in_info) const;

 private:
  mission_info_mgr() = default;
  // Stores the counter, sends the update and announces a fresh completion.
  int change(mission_info& io_info, int32_t in_progress, int32_t in_value, bool in_is_add);

  data_struct<int32_t, mission_info_ptr> items_;
};

}  // namespace ns_mission::mission
