#pragma once
// The guild battle's brain: the guild battles' states over its scene.
#include "battle_modes/guild_battle/game_data.h"
#include "battle_modes/guild_battle/guild_mode_states.h"
#include "battle_modes/guild_battle/scene_guild_battle.h"

namespace ns_scene_guild_battle {

class brain : public guild_mode_brain<scene_guild_battle, game_data> {};

}  // namespace ns_scene_guild_battle
