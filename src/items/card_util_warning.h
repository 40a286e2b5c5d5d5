#pragma once
// Whether a scene's deck could still take one of the player's cards.
#include <cstdint>

namespace ns_card {

// The party warnings' values that the deck check gives.
enum class warning_type : int32_t { UNKNOWN = 0, OK = 1, CARD_ENABLE = 6 };

class util_warning {
 public:
  warning_type check_warning(int32_t in_scene, int32_t in_stage_index) const;
  warning_type check_warning_guild(int32_t in_stage_index) const {
    return in_stage_index >= 0 ? warning_type::OK : warning_type::UNKNOWN;
  }
  // Automatic placement is not offered for cards: nothing is placed.
  bool auto_equip(int32_t /*in_scene*/, int32_t /*in_stage_index*/) const { return true; }
  bool auto_equip_guild(int32_t in_stage_index) const { return in_stage_index >= 0; }
};

}  // namespace ns_card
