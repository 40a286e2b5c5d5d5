#pragma once
// The attendance day rewards (one per day, in arrival order) and the day the
// player has reached (-1 before the first answer).
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"
#include "goods/reward_data.h"

namespace ns_attendance {

class attendance_info {
 public:
  attendance_info(int32_t in_day, int32_t in_type, int32_t in_index, int64_t in_value);
  int32_t day() const { return day_; }
  const ns_reward::reward_data_ptr& reward_data() const { return reward_; }
  int32_t reward_type() const { return reward_ ? reward_->type() : -1; }
  int32_t reward_index() const { return reward_ ? reward_->index() : -1; }
  int64_t reward_value() const { return reward_ ? reward_->value() : -1; }
  // Refuses a value of 0 or less, an index below 0 and the type -1.
  bool set_reward(int32_t in_type, int32_t in_index, int64_t in_value);

 private:
  int32_t day_ = -1;
  ns_reward::reward_data_ptr reward_;
};

using attendance_info_ptr = std::shared_ptr<attendance_info>;

class attendance_info_mgr {
 public:
  static attendance_info_mgr& instance();

  // 1 when stored (a known day's reward replaced); 0 for a day below 1, a
  // value below 1, an index below 0 or the type -1.
  int add_item(int32_t in_day, int32_t in_type, int32_t in_index, int64_t in_value);
  attendance_info_ptr get_item(int32_t in_day) const;
  void reset();
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  int count() const { return items_.count(); }
  int32_t current_day() const { return current_day_; }
  void set_current_day(int32_t in_day) { current_day_ = in_day; }
  bool is_reached(int32_t in_day) const { return current_day_ >= in_day; }

 private:
  attendance_info_mgr() = default;

  data_struct<int32_t, attendance_info_ptr> items_;
  int32_t current_day_ = -1;
};

}  // namespace ns_attendance
