#pragma once
// The map stat a stage reward entry counts toward.
#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/shared_enums.h"

namespace map {

class stage_reward_data;

// A count per map stat kind.
using stat_counts = std::array<int32_t, static_cast<size_t>(map_enum::stat_type::END)>;

inline void count_stat(stat_counts& io_counts, map_enum::stat_type in_type) {
  ++io_counts[static_cast<size_t>(in_type)];
}

// NONE for a reward that counts toward no stat.
map_enum::stat_type reward_stat_of(const stage_reward_data& in_entry);

}  // namespace map
