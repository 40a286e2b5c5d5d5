#pragma once
// The player's daily missions: progress and the day's taken flag per
// mission. Adds stop once the threshold is reached or the reward is taken.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"

namespace ns_mission::daily {

struct mission_daily_info {
  int32_t index_ = -1;
  int32_t progress_value_ = 0;
  bool is_receive_reward_ = false;
};

using mission_daily_info_ptr = std::shared_ptr<mission_daily_info>;

class mission_daily_info_mgr {
 public:
  static constexpr const char* TAG = "ns_mission.daily.mission_daily_info_mgr";
  static mission_daily_info_mgr& instance();

  // 1 when the progress changed (and the update was sent).
  int add_value(int32_t in_index, int32_t in_value);
  bool is_take_enable(const mission_daily_info* in_info) const;
  // Sends the take and sets the taken flag at once; 0 when not completable
  // or the send is refused.
  int take_reward(int32_t in_index);
  mission_daily_info_ptr get_item(int32_t in_index) const;
  int load_from_server(int32_t in_index, int32_t in_progress_value, bool in_is_complete);
  int32_t take_enable_count() const;
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  void reset() { items_.reset(); }

 private:
  mission_daily_info_mgr() = default;
  // The toast and LEVEL_UP once the threshold is reached.
  void check_complete(const mission_daily_info& in_info) const;

  data_struct<int32_t, mission_daily_info_ptr> items_;
};

}  // namespace ns_mission::daily
