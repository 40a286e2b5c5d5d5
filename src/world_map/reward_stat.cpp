#include "world_map/reward_stat.h"

#include "world_map/stage_reward_data.h"

namespace map {

map_enum::stat_type reward_stat_of(const stage_reward_data& in_entry) {
  using stat_type = map_enum::stat_type;
  using reward_type = ns_reward::reward_enum::type;
  switch (in_entry.type()) {
    case reward_type::REWARD_BOX: return stat_type::REWARD_BOX;
    case reward_type::TROPHY:
    case reward_type::TROPHY_RANDOM: return stat_type::TROPHY;
    // Only the flag of the collection counts, as the flag stat.
    case reward_type::COLLECTION: return in_entry.index() == 0 ? stat_type::FLAG : stat_type::NONE;
    case reward_type::OBJ_MAKE: return stat_type::OBJ_MAKE;
    default: return stat_type::NONE;
  }
}

}  // namespace map
