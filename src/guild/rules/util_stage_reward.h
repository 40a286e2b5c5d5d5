#pragma once
// The region reward: a held region gathers its stage's reward in 24 periods
// of 30 minutes, full 12 hours after the last take. The value of n periods is
// computed in single precision and rounded halves to even.
#include <cstdint>
#include <vector>

#include "guild/rules/guild_stage_reward_data.h"

namespace ns_guild {

class util_stage_reward {
 public:
  // Periods gathered, 0..24; -1 when it cannot be computed.
  int32_t calc_stage_reward_period(int32_t in_stage_index) const;
  // The value of that many periods; -1 when it cannot be computed.
  int32_t calc_stage_reward(int32_t in_stage_index, int32_t in_period) const;
  // The value gathered now; -1 below one period.
  int32_t calc_stage_reward(int32_t in_stage_index) const;
  guild_stage_reward_data_ptr make_guild_stage_reward_data(int32_t in_stage_index) const;
  bool take_stage_reward(int32_t in_stage_index) const;
  bool take_stage_reward_all() const;
  bool is_enable_take_reward() const;

 private:
  bool send(const std::vector<guild_stage_reward_data_ptr>& in_list) const;
};

}  // namespace ns_guild
