/*
 * Subscribes each of the two labels to its own guild_mgr countdown, after the base add_event() has
 * agreed; if the base refuses, nothing is subscribed and false is returned.
 */
#include "guild/rules/season_end_time.h"

#include "guild/core/guild_mgr.h"

namespace ns_guild {

bool season_end_time::add_event() {
  if (!season_end_time_abstract::add_event()) return false;
  listen(guild_mgr::instance().event_season_end_cooltime_refresh, this, &season_end_time::onRefresh);
  return true;
}

bool reward_daily_cooltime::add_event() {
  if (!season_end_time_abstract::add_event()) return false;
  listen(guild_mgr::instance().event_reward_daily_cooltime_refresh, this, &reward_daily_cooltime::onRefresh);
  return true;
}

}  // namespace ns_guild
