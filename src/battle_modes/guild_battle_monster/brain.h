#pragma once
// The guild monster battle's brain: the guild battles' states over its scene.
#include "battle_modes/guild_battle/guild_mode_states.h"
#include "battle_modes/guild_battle_monster/game_data.h"
#include "battle_modes/guild_battle_monster/scene_guild_battle_monster.h"

namespace ns_scene_guild_battle_monster {

class brain : public ns_scene_guild_battle::guild_mode_brain<scene_guild_battle_monster, game_data> {};

}  // namespace ns_scene_guild_battle_monster
