#pragma once
// The map stat a stage reward entry counts toward.
#include "frame/shared_enums.h"

namespace map {

class stage_reward_data;

// NONE for a reward that counts toward no stat.
map_enum::stat_type reward_stat_of(const stage_reward_data& in_entry);

}  // namespace map
