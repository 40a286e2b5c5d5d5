#pragma once
// The tree of the fire mountain's scene "dungeon_fire_mountain": the boss
// dungeon's tree (its kill-drop list and skip hint) with this scene root.
namespace ns_scene_dungeon_fire_mountain {

void build_scene_dungeon_fire_mountain();

}  // namespace ns_scene_dungeon_fire_mountain
