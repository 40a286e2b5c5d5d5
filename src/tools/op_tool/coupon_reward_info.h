#pragma once
// One reward of a coupon type: its number and coupon type (-1 until saved),
// the reward type (-1 for none), index and amount.
#include <cstdint>
#include <memory>

namespace ns_op_tool::coupon::reward {

class coupon_reward_info {
 public:
  coupon_reward_info(int32_t in_no, int32_t in_coupon_type, int32_t in_reward_type, int32_t in_reward_index,
                     int32_t in_reward_value)
      : no_(in_no),
        coupon_type_(in_coupon_type),
        reward_type_(in_reward_type),
        reward_index_(in_reward_index),
        reward_value_(in_reward_value) {}

  int32_t no() const { return no_; }
  int32_t coupon_type() const { return coupon_type_; }
  int32_t reward_type() const { return reward_type_; }
  void set_reward_type(int32_t in_type) { reward_type_ = in_type; }
  int32_t reward_index() const { return reward_index_; }
  void set_reward_index(int32_t in_index) { reward_index_ = in_index; }
  int32_t reward_value() const { return reward_value_; }
  void set_reward_value(int32_t in_value) { reward_value_ = in_value; }

 private:
  int32_t no_;
  int32_t coupon_type_;
  int32_t reward_type_;
  int32_t reward_index_;
  int32_t reward_value_;
};

using coupon_reward_info_ptr = std::shared_ptr<coupon_reward_info>;

}  // namespace ns_op_tool::coupon::reward
