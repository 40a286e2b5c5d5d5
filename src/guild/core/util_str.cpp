/*
 * Builds the text of one region reward for a request, with a fixed field order.
 */
#include "guild/core/util_str.h"

namespace ns_guild {

std::string util_str::make_str_guild_stage_reward_data(const guild_stage_reward_data* in_data) const {
  if (!in_data || in_data->stage() < 0 || in_data->reward_type() == -1) return {};
  // Stage 3, period 2, type 1, index 10 and value 500 give "3|2|1|10|500".
  return std::to_string(in_data->stage()) + "|" + std::to_string(in_data->reward_period()) + "|" +
         std::to_string(in_data->reward_type()) + "|" + std::to_string(in_data->reward_index()) + "|" +
         std::to_string(in_data->reward_value());
}

}  // namespace ns_guild
