#pragma once
// The idle stay's limits: the time away counted, the clears it stands for
// and the share of a normal clear's yield it gives.
#include <cstdint>

namespace ns_offline_mode {

struct offline_mode_enum {
  // Fewer seconds away give nothing; also the lower clamp of the time.
  static constexpr int32_t MIN_SEC = 300;
  static constexpr int32_t MAX_HOUR = 12;
  static constexpr int32_t MAX_SEC = MAX_HOUR * 3600;
  // The shortest clear time a stay counts clears by.
  static constexpr int32_t MIN_CLEAR_SEC = 10;
  static constexpr float REWARD_RATIO = 0.7f;
  // The keep-alive of a held stay while the player fights.
  static constexpr float KEEP_ALIVE_SEC = 300.0f;
};

}  // namespace ns_offline_mode
