/*
 * Keeps one shared instance, created on first use; resetting assigns a fresh one, which empties
 * the link.
 */
#include "battle_modes/guild_battle/guild_battle_links.h"

namespace ns_scene_guild_battle {

guild_battle_links& guild_battle_links::instance() {
  static guild_battle_links links;
  return links;
}

void guild_battle_links::reset_to_defaults() { *this = guild_battle_links{}; }

}  // namespace ns_scene_guild_battle
