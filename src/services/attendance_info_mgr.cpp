/*
 * Holds one reward per day and the reached day, with a single validity check shared by add_item
 * and set_reward, so a refused row leaves the stored reward as it was.
 */
#include "services/attendance_info_mgr.h"

namespace ns_attendance {
namespace {

bool is_valid_reward(int32_t in_type, int32_t in_index, int64_t in_value) {
  return in_value >= 1 && in_index >= 0 && in_type != -1;
}

}  // namespace

// Takes the reward unchecked; add_item validates it before building an entry.
attendance_info::attendance_info(int32_t in_day, int32_t in_type, int32_t in_index, int64_t in_value)
    : day_(in_day), reward_(std::make_shared<ns_reward::reward_data>(in_type, in_index, in_value)) {}

// Writes into the existing reward_data, so list items that share this entry find the new reward at
// their next refresh.
bool attendance_info::set_reward(int32_t in_type, int32_t in_index, int64_t in_value) {
  if (!is_valid_reward(in_type, in_index, in_value) || !reward_) return false;
  reward_->set_type(in_type);
  reward_->set_index(in_index);
  reward_->set_value(in_value);
  return true;
}

attendance_info_mgr& attendance_info_mgr::instance() {
  static attendance_info_mgr mgr;
  return mgr;
}

int attendance_info_mgr::add_item(int32_t in_day, int32_t in_type, int32_t in_index, int64_t in_value) {
  if (in_day < 1 || !is_valid_reward(in_type, in_index, in_value)) return 0;
  // A known day is not added again and so keeps its place in the order: day 1 with 100 and later
  // 300 ends as one entry of 300.
  if (const attendance_info_ptr known = items_.get_item(in_day)) return known->set_reward(in_type, in_index, in_value) ? 1 : 0;
  return items_.add(in_day, std::make_shared<attendance_info>(in_day, in_type, in_index, in_value));
}

attendance_info_ptr attendance_info_mgr::get_item(int32_t in_day) const {
  return in_day < 0 ? nullptr : items_.get_item(in_day);
}

void attendance_info_mgr::reset() {
  items_.reset();
  current_day_ = -1;
}

}  // namespace ns_attendance
