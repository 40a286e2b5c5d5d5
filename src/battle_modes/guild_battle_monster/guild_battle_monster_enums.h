#pragma once
// The guild monster battle's state numbers: the guild battle's.
#include "battle_modes/pattern/mode_numbers.h"

namespace ns_scene_guild_battle_monster {

struct enums : ns_battle_mode::battle_numbers {};

}  // namespace ns_scene_guild_battle_monster
