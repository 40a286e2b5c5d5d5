#pragma once
// A reward with how many stages pay it, and a list of them in which rewards
// that differ only in value stay apart (the mining summary counts stages
// per exact reward).
#include <cstdint>
#include <memory>
#include <vector>

#include "goods/reward_data.h"

namespace map {

class reward_data_count {
 public:
  reward_data_count() : reward_data_(std::make_shared<ns_reward::reward_data>()) {}
  reward_data_count(int32_t in_type, int32_t in_index, int64_t in_value, int32_t in_count)
      : reward_data_(std::make_shared<ns_reward::reward_data>(in_type, in_index, in_value)), count_(in_count) {}

  const ns_reward::reward_data_ptr& reward_data() const { return reward_data_; }
  int32_t type() const { return reward_data_ ? reward_data_->type() : -1; }
  int32_t index() const { return reward_data_ ? reward_data_->index() : -1; }
  int64_t value() const { return reward_data_ ? reward_data_->value() : 0; }
  int32_t value_int() const { return reward_data_ ? reward_data_->value_int() : 0; }
  bool is_valid() const { return reward_data_ && reward_data_->is_valid(); }
  int32_t count() const { return count_; }
  void set_count(int32_t in_count) { count_ = in_count; }

 private:
  ns_reward::reward_data_ptr reward_data_;
  int32_t count_ = 0;
};

using reward_data_count_ptr = std::shared_ptr<reward_data_count>;

class reward_data_count_list {
 public:
  reward_data_count_list() { init(); }
  void init() { items_.clear(); }
  // 0 for type -1, a negative index or a value below 1; the row of the same
  // type, index and value counts one more, else a new row with count 1.
  int add_item(int32_t in_type, int32_t in_index, int64_t in_value);
  int add_item(const ns_reward::reward_data* in_reward);
  reward_data_count_ptr get_item(int32_t in_type, int32_t in_index, int64_t in_value) const;
  reward_data_count_ptr get_item(int in_position) const;
  const std::vector<reward_data_count_ptr>& items() const { return items_; }
  std::vector<reward_data_count_ptr>& items() { return items_; }
  int count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<reward_data_count_ptr> items_;
};

}  // namespace map
