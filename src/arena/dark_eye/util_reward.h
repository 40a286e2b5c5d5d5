#pragma once
// The dark eye's reward tiers by clear time: the first bound a time does not
// exceed gives its tier (40 s or less tier 0, ... 300 s or less tier 8);
// no time (below 1 s, a failure) and anything above 300 s is tier 9.
#include <cstdint>

namespace ns_dark_eye {

class util_reward {
 public:
  static constexpr int32_t SEC_TIER_1 = 40;
  static constexpr int32_t SEC_TIER_2 = 50;
  static constexpr int32_t SEC_TIER_3 = 60;
  static constexpr int32_t SEC_TIER_4 = 80;
  static constexpr int32_t SEC_TIER_5 = 100;
  static constexpr int32_t SEC_TIER_6 = 140;
  static constexpr int32_t SEC_TIER_7 = 190;
  static constexpr int32_t SEC_TIER_8 = 240;
  static constexpr int32_t SEC_TIER_9 = 300;

  static int32_t calc_tier(int32_t in_clear_sec);
  // The bound of tiers 0 to 8; -1 for any other tier.
  static int32_t calc_time_standard(int32_t in_tier);
};

}  // namespace ns_dark_eye
