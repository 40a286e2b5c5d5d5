#pragma once
// The mining rules of a held region: a scanned region is mined by the hour,
// each full hour giving a fiftieth of the stage's mining reward of the
// season's mining type, at most 10 hours in one run and never more than what
// is left of the reward. No state: the server holds the mining state and the
// mining answer hands it in.
#include <cstdint>
#include <string>

#include "goods/reward_data.h"
#include "guild/core/guild_enum.h"

namespace ns_guild {

class util_mining {
 public:
  // IDLE before the scan, MINING_READY scanned but not started (seconds below
  // 0), MINING from the start on.
  guild_enum::mining_state find_state(bool in_did_scan, int32_t in_passed_sec) const;
  // Whole hours passed, 0..10; -1 below one second.
  int32_t calc_period(int32_t in_passed_sec) const;
  // A fiftieth of the value, rounded halves to even; -1 below 1.
  int64_t calc_value_per_period(int64_t in_value) const;
  // What can be taken now; null before the first full hour, without a valid
  // mining reward or with nothing left.
  ns_reward::reward_data_ptr calc_mining_reward(int32_t in_stage_index, int32_t in_passed_sec,
                                                int64_t in_already_value) const;
  // "- {title} : {desc}" with the remaining and per-hour rewards; empty
  // without a valid mining reward.
  std::string str_mining_info(int32_t in_stage_index, int64_t in_already_value) const;
};

}  // namespace ns_guild
