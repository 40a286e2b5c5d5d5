#pragma once
// The units the stage editor shows guild war amounts in, from the guild war
// rules: a region reward is stored as the sum of its 24 half-hour periods
// (util_stage_reward), a mining reward as 50 times its hourly amount
// (util_mining, whose calc_value_per_period gives that hourly amount).
#include <cstdint>

#include "guild/core/guild_enum.h"

namespace ns_map_tool::guild_units {

// Periods in a region's stored reward, and one period's minutes.
constexpr int32_t REGION_PERIODS = ns_guild::guild_enum::STAGE_REWARD_MAX_PERIOD;
constexpr int32_t REGION_PERIOD_MIN = ns_guild::guild_enum::STAGE_REWARD_PERIOD_MIN;
// Hours in a mining reward's stored value, and one period's hours.
constexpr int32_t MINING_HOURS = ns_guild::guild_enum::MINING_REWARD_MAX_HOUR;
constexpr int32_t MINING_PERIOD_HOUR = ns_guild::guild_enum::MINING_REWARD_PERIOD_MIN / 60;

}  // namespace ns_map_tool::guild_units
