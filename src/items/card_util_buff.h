#pragma once
// Feeds the abilities of the cards in a scene's current deck into the CARD
// part of a side's team-wide buffs, once per scene unless forced.
#include <cstdint>

#include "frame/shared_enums.h"
#include "frame/util_buff_abstract.h"

namespace ns_card {

class util_buff : public lib_util_buff::util_buff_abstract {
 public:
  static constexpr int32_t PART_CARD = 3;

  bool refresh_global_buff(int32_t in_scene, ns_team::team_enum::team_type in_team, bool in_is_force);
};

}  // namespace ns_card
