/*
 * Runs the template registration of the dungeon results, the boss dungeon and the guild battle
 * results in turn, keeping no state and reporting nothing back.
 */
#include "battle_mode_links.h"

#include "battle_modes/dungeon/dungeon_result_templates.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss_build.h"
#include "battle_modes/guild_battle/guild_battle_result_templates.h"

namespace client {

void connect_battle_mode_links() {
  ns_scene_dungeon::register_dungeon_result_templates();
  ns_scene_dungeon_boss::register_dungeon_boss_templates();
  ns_scene_guild_battle::register_guild_battle_result_templates();
}

}  // namespace client
