#pragma once
// The tree of the martin dungeon's scene "dungeon_martin": the boss
// dungeon's tree (its kill-drop list and skip hint) with this scene root.
namespace ns_scene_dungeon_martin {

void build_scene_dungeon_martin();

}  // namespace ns_scene_dungeon_martin
