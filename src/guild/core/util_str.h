#pragma once
// The row text of a region reward in the take request: stage, periods, type,
// index and value joined by "|".
#include <string>

#include "guild/rules/guild_stage_reward_data.h"

namespace ns_guild {

class util_str {
 public:
  // Empty for an absent record, a stage below 0 or a reward type of -1.
  std::string make_str_guild_stage_reward_data(const guild_stage_reward_data* in_data) const;
};

}  // namespace ns_guild
