/*
 * Gives the shared builder a root name and two callbacks, one adding the plain frame HUD and one
 * the scene component, and lets it make the tree. add_hud_widgets is left at its default, as this
 * mode adds no widgets to the HUD.
 */
#include "battle_modes/guild_battle_monster/scene_guild_battle_monster_build.h"

#include "battle/frame/hud_abstract.h"
#include "battle/stage_battle/battle_scene_build.h"
#include "battle_modes/guild_battle_monster/brain.h"
#include "battle_modes/guild_battle_monster/controller.h"
#include "battle_modes/guild_battle_monster/scene_guild_battle_monster.h"
#include "engine/game_object.h"

namespace ns_scene_guild_battle_monster {

void build_scene_guild_battle_monster() {
  ns_scene_game::battle_scene_parts parts;
  parts.root_name = scene_guild_battle_monster::ROOT_NAME;
  parts.add_hud = [](engine::game_object& io_root) { return io_root.add_component<ns_scene_ingame::hud_abstract>(); };
  parts.add_scene = [](engine::game_object& io_root) { return io_root.add_component<scene_guild_battle_monster>(); };
  ns_scene_game::build_battle_scene(parts);
}

}  // namespace ns_scene_guild_battle_monster
