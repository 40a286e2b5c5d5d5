/*
 * Labels the container of one target entry by its side and passes added abilities on to it under
 * their maker.
 */
#include "combat/global_buff_ability_data.h"

#include <string>

namespace ns_global_buff {

global_buff_ability_data::global_buff_ability_data(const global_buff_target_data& in_target)
    : target_data_(in_target) {
  // Every side other than MY_TEAM gets the enemy label.
  const bool mine = in_target.team_type() == ns_team::team_enum::MY_TEAM;
  data_.set_unit_name(std::string("global_") + (mine ? "MY_TEAM" : "ENEMY_TEAM"));
}

// The caller sees the result of refresh_ability unchanged, so false means that the container
// reported no success.
bool global_buff_ability_data::add(int32_t in_buff_type, int32_t in_maker_team, int32_t in_maker_unit_id,
                                   const ns_ability::ability_stat_data& in_data) {
  return data_.refresh_ability(&in_data, true, static_cast<ns_unit::stat_enum::buff_type>(in_buff_type),
                               static_cast<ns_team::team_enum::team_type>(in_maker_team), in_maker_unit_id);
}

}  // namespace ns_global_buff
