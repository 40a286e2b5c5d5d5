#pragma once
// The tree of the stage battle scene "game": the shared battle scene tree
// with the stage battle's HUD (its press-any-key help) and the auto-repeat
// stop button.
#include "battle/stage_battle/battle_scene_build.h"

namespace ns_scene_game {

void build_scene_game();

}  // namespace ns_scene_game
