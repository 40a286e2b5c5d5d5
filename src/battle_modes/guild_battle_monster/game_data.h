#pragma once
// The guild monster battle's battle data: the frame's as it stands.
#include "battle/frame/game_data_abstract.h"

namespace ns_scene_guild_battle_monster {

class game_data : public ns_scene_ingame::game_data_abstract {};

}  // namespace ns_scene_guild_battle_monster
