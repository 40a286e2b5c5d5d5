#pragma once
// One held box: its slot, grade and the seconds left of its wait
// (999999: no wait, the box never counts down and opens only with keys).
#include <cstdint>

#include "frame/encrypt_obj.h"
#include "goods/reward_box_enum.h"

namespace ns_reward_box {

class reward_box_info {
 public:
  // 999999 seconds and counting down until the server sets the real wait.
  reward_box_info(int32_t in_inventory_index, int32_t in_reward_box_index);

  int32_t inventory_index() const { return inventory_index_e_.get_value(); }
  int32_t reward_box_index() const { return reward_box_index_e_.get_value(); }
  int32_t remain_cooltime_sec() const { return cooltime_remain_sec_e_.get_value(); }
  bool use_cooltime() const { return use_cooltime_; }
  // COMPLETE while counting down with less than 1 s left, else ING.
  reward_box_enum::state state() const;

  // Stores the seconds; 999999 stops the countdown for good. 1.
  int set_cooltime(int32_t in_remain_sec);
  // Subtracts while counting down with seconds left and a positive amount.
  void reduce_cooltime(int32_t in_sec);
  void reset_cooltime() { cooltime_remain_sec_e_.set_value(-1, false); }

 private:
  encrypt_obj_int inventory_index_e_;
  encrypt_obj_int reward_box_index_e_;
  encrypt_obj_int cooltime_remain_sec_e_;
  bool use_cooltime_ = true;
};

}  // namespace ns_reward_box
