/*
 * Maps a clear time to a reward tier and a tier back to its time bound, both through one table.
 */
#include "arena/dark_eye/util_reward.h"

#include "arena/dark_eye/dark_eye_enum.h"

namespace ns_dark_eye {
namespace {

// Index 0 holds SEC_TIER_1, so the names run one ahead of the tiers. The bounds must rise, as
// calc_tier takes the first match: 41 s exceeds 40, fits 50 and gives tier 1.
constexpr int32_t BOUNDS[] = {util_reward::SEC_TIER_1, util_reward::SEC_TIER_2, util_reward::SEC_TIER_3,
                              util_reward::SEC_TIER_4, util_reward::SEC_TIER_5, util_reward::SEC_TIER_6,
                              util_reward::SEC_TIER_7, util_reward::SEC_TIER_8, util_reward::SEC_TIER_9};

}  // namespace

int32_t util_reward::calc_tier(int32_t in_clear_sec) {
  if (in_clear_sec < 1) return dark_eye_enum::MAX_TIER;
  for (int32_t tier = 0; tier < dark_eye_enum::MAX_TIER; ++tier)
    if (in_clear_sec <= BOUNDS[tier]) return tier;
  return dark_eye_enum::MAX_TIER;
}

int32_t util_reward::calc_time_standard(int32_t in_tier) {
  if (in_tier < dark_eye_enum::MIN_TIER || in_tier >= dark_eye_enum::MAX_TIER) return -1;
  return BOUNDS[in_tier];
}

}  // namespace ns_dark_eye
