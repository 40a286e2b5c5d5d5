#pragma once
// One row of a weighted prize table: a reward triple and its draw probability.
#include <cstdint>

#include "frame/encrypt_obj.h"
#include "goods/reward_data.h"

namespace ns_reward {

class reward_prob_data {
 public:
  reward_prob_data(int32_t in_type, int32_t in_index, int64_t in_value, float in_prob)
      : data_(std::make_shared<reward_data>(in_type, in_index, in_value)), prob_e_(in_prob) {}

  const reward_data_ptr& get_reward_data() const { return data_; }
  int32_t type() const { return data_ ? data_->type() : -1; }
  int32_t index() const { return data_ ? data_->index() : -1; }
  int64_t value() const { return data_ ? data_->value() : 0; }
  float prob() const { return prob_e_.get_value(); }

 private:
  reward_data_ptr data_;
  encrypt_obj_num prob_e_;
};

}  // namespace ns_reward
