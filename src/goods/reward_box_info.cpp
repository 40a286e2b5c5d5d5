/*
 * Keeps one held box's slot, grade and remaining wait, and derives its state from the wait. The
 * state is computed on each call from the countdown flag and the seconds, so nothing has to be
 * updated when a wait runs out.
 */
#include "goods/reward_box_info.h"

namespace ns_reward_box {

reward_box_info::reward_box_info(int32_t in_inventory_index, int32_t in_reward_box_index) {
  inventory_index_e_.set_value(in_inventory_index, false);
  reward_box_index_e_.set_value(in_reward_box_index, false);
  cooltime_remain_sec_e_.set_value(reward_box_enum::COOLTIME_NONE_SEC, false);
}

reward_box_enum::state reward_box_info::state() const {
  return use_cooltime_ && remain_cooltime_sec() < 1 ? reward_box_enum::COMPLETE : reward_box_enum::ING;
}

int reward_box_info::set_cooltime(int32_t in_remain_sec) {
  cooltime_remain_sec_e_.set_value(in_remain_sec, false);
  use_cooltime_ = in_remain_sec != reward_box_enum::COOLTIME_NONE_SEC;
  return 1;
}

void reward_box_info::reduce_cooltime(int32_t in_sec) {
  if (in_sec <= 0 || !use_cooltime_ || remain_cooltime_sec() <= 0) return;
  // The result may fall below 0: 3 seconds less 5 stores -2, which still reads as COMPLETE, and
  // later calls then leave it alone.
  cooltime_remain_sec_e_.set_value(remain_cooltime_sec() - in_sec, false);
}

}  // namespace ns_reward_box
