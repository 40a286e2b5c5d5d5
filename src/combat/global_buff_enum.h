#pragma once
// The sources of team-wide buffs, each kept as its own part of a side's store.
#include <cstdint>

#include "abilities/chemistry_links.h"

namespace ns_global_buff {

struct global_buff_enum {
  enum part : int {
    NONE = -1,
    HERO = 0,
    SOLDIER = 1,
    EQUIPMENT = 2,
    CARD = 3,
    TROPHY = 4,
    CHEMISTRY = 5,
    GUILD_BATTLE_CONNECT = 6,
    GUILD_BATTLE_STAGE = 7,
    END = 8,
  };
};

// The stat buff source a part's stat changes carry: the part plus 1, -1 outside the parts.
constexpr int32_t buff_type_of(int32_t in_part) {
  return in_part >= global_buff_enum::HERO && in_part <= global_buff_enum::GUILD_BATTLE_STAGE ? in_part + 1 : -1;
}

// Who made a team-wide ability (the same record the party chemistry hands over).
using global_buff_maker = ns_chemistry::global_buff_maker;

// The unit a stored buff is asked about.
struct global_buff_unit_query {
  int32_t team = -1;
  int32_t unit_type = -1;
  int32_t unit_index = -1;
  int32_t pos_type = -1;
  int32_t range_type = -1;
  int32_t sub_type = -1;
  int32_t leader_index = -1;
};

}  // namespace ns_global_buff
