#pragma once
// The dark eye's constants: an offence battle of 300 s whose clear time
// falls into one of the tiers 0 (fastest) to 9 (basic).
#include <cstdint>

#include "frame/shared_enums.h"

namespace ns_dark_eye {

struct dark_eye_enum {
  static constexpr map::map_enum::battle_type BATTLE_TYPE = map::map_enum::OFFENSE;
  static constexpr float BATTLE_DURATION = 300.0f;
  static constexpr int32_t MAX_TIER = 9;
  static constexpr int32_t MIN_TIER = 0;

  enum battle_result : int32_t { FAIL = 0, CLEAR = 1 };
};

}  // namespace ns_dark_eye
