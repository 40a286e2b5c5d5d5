/*
 * Compares a region record with the player's own team and uid, and returns it to the unowned
 * state, in which -1 and empty texts mark the missing owner.
 */
#include "guild/rules/guild_stage_info.h"

#include "frame/game_info_mgr.h"
#include "guild/core/guild_info_mgr.h"

namespace ns_guild {

bool guild_stage_info::is_my_team_region() const { return guild_type_ == guild_info_mgr::instance().my_team(); }

bool guild_stage_info::is_my_region() const {
  return is_my_team_region() && uid_ == game_info_mgr::instance().uid();
}

bool guild_stage_info::reset() {
  guild_type_ = -1;
  uid_.clear();
  name_.clear();
  db_index_ = -1;
  reward_cooltime_sec_ = -1;
  return true;
}

}  // namespace ns_guild
