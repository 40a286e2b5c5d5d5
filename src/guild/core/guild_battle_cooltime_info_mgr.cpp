/*
 * Relays the guild battle cooldown: each update passes the remaining seconds to guild_mgr, and
 * completion asks guild_connect_mgr for the cooldown again, which for a registered player first
 * sets the seconds held here to -1.
 */
#include "guild/core/guild_battle_cooltime_info_mgr.h"

#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_mgr.h"

namespace ns_guild {

guild_battle_cooltime_info_mgr& guild_battle_cooltime_info_mgr::instance() {
  static guild_battle_cooltime_info_mgr mgr;
  return mgr;
}

guild_battle_cooltime_info_mgr::guild_battle_cooltime_info_mgr()
    : cooltime_abstract(ns_timer::timer_enum::GUILD_BATTLE_COOLTIME) {}

void guild_battle_cooltime_info_mgr::onUpdate() {
  guild_mgr::instance().dispatch_battle_cooltime_refresh(cooltime_remain_sec());
}

void guild_battle_cooltime_info_mgr::onComplete() { guild_connect_mgr::instance().battle_cooltime_get(); }

}  // namespace ns_guild
