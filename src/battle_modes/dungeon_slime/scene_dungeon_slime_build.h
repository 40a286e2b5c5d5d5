#pragma once
// The tree of the slime dungeon's scene "dungeon_slime": the shared battle
// scene tree with this mode's HUD and its reward list along the top left.
namespace ns_scene_dungeon_slime {

void build_scene_dungeon_slime();

}  // namespace ns_scene_dungeon_slime
