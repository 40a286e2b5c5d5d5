#pragma once
// The fire mountain's battle data: the dungeons' shared data as it stands.
#include "battle_modes/dungeon/game_data_dungeon.h"

namespace ns_scene_dungeon_fire_mountain {

class game_data : public ns_scene_dungeon::game_data_dungeon {};

}  // namespace ns_scene_dungeon_fire_mountain
