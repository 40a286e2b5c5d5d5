#pragma once
// The slime dungeon's battle data: the dungeons' shared data as it stands.
#include "battle_modes/dungeon/game_data_dungeon.h"

namespace ns_scene_dungeon_slime {

class game_data : public ns_scene_dungeon::game_data_dungeon {};

}  // namespace ns_scene_dungeon_slime
