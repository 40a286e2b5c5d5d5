#pragma once
// What the guild war core needs of subsystems above it, filled once at
// start-up by the composition (app/). An empty entry answers as "absent"
// with one diagnostics line: no defence party is fetched or emptied, no
// owner's defence is loaded (the battle start then fails as unknown), no
// mail count is asked.
#include <cstdint>
#include <functional>
#include <string>

namespace ns_guild {

struct guild_links {
  // The arena's opponent loader: the owner's saved defence for a guild
  // battle (uid, database index, grade, stage); it opens the battle scene.
  std::function<bool(const std::string&, int32_t, int32_t, int32_t)> guild_enemy_get;
  // The arena's opponent stores emptied after a reported battle.
  std::function<bool()> reset_enemy_info;
  // Region defences: the player's party of a region (grade, stage; -1 for
  // all regions), an owner's party for display (uid, grade, stage), and a
  // region's party and card set emptied.
  std::function<bool(int32_t, int32_t)> party_get;
  std::function<bool(const std::string&, int32_t, int32_t)> party_user_get;
  std::function<bool(int32_t)> party_reset_item;
  std::function<bool(int32_t)> card_equip_reset_item;
  // The mailbox count, where season and daily rewards arrive.
  std::function<bool()> mail_count_get;

  static guild_links& instance();
};

}  // namespace ns_guild
