#pragma once
// The tree of the boss dungeon's scene "dungeon_boss": the shared battle
// scene tree with this mode's HUD, its kill-drop list along the top left
// and the skip hint.
#include <string_view>

namespace ns_scene_dungeon_boss {

inline constexpr std::string_view PREFAB_REWARD_ITEM = "prefab/ingame/dungeon/reward_item";

void build_scene_dungeon_boss();
// The drop list's entry template; once per app, the number registered now.
int register_dungeon_boss_templates();

}  // namespace ns_scene_dungeon_boss
