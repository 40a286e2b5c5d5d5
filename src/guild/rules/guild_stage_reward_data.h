#pragma once
// One region reward to take: the region, the reward triple and the number of
// 30-minute periods the value covers.
#include <cstdint>
#include <memory>

namespace ns_guild {

class guild_stage_reward_data {
 public:
  guild_stage_reward_data(int32_t in_stage, int32_t in_reward_type, int32_t in_reward_index, int32_t in_reward_value,
                          int32_t in_reward_period)
      : stage_(in_stage),
        reward_type_(in_reward_type),
        reward_index_(in_reward_index),
        reward_value_(in_reward_value),
        reward_period_(in_reward_period) {}

  int32_t stage() const { return stage_; }
  int32_t reward_type() const { return reward_type_; }
  int32_t reward_index() const { return reward_index_; }
  int32_t reward_value() const { return reward_value_; }
  int32_t reward_period() const { return reward_period_; }

 private:
  int32_t stage_ = -1;
  int32_t reward_type_ = -1;
  int32_t reward_index_ = -1;
  int32_t reward_value_ = -1;
  int32_t reward_period_ = -1;
};

using guild_stage_reward_data_ptr = std::shared_ptr<guild_stage_reward_data>;

}  // namespace ns_guild
