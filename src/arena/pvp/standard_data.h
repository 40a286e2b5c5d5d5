#pragma once
// The arena's rules as the server sends them, for the rule panels: a score
// change per side, outcome and score comparison; the season reward brackets;
// the reward of a won or lost battle.
#include <cstdint>

#include "frame/shared_enums.h"
#include "goods/reward_data.h"

namespace ns_pvp_basic {

struct standard_data_score {
  ns_pvp::pvp_enum::attack_type attack_type;
  ns_pvp::pvp_enum::battle_result type;
  ns_pvp::pvp_enum::score_sub_type sub_type;
  int32_t score;
};

// A bracket reaches from its rank down to the rank before the next bracket's.
struct standard_data_reward {
  int32_t rank;
  ns_reward::reward_data reward1_data;
  ns_reward::reward_data reward2_data;
};

struct standard_data_reward_battle {
  ns_pvp::pvp_enum::battle_result type;
  ns_reward::reward_data reward_data;
};

}  // namespace ns_pvp_basic
