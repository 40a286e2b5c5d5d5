#pragma once
// The object templates of the world map scene: stage nodes, lines, boss
// icons, the current-stage marker, the flag, the special stage objects and
// the intro object.

namespace ns_scene_map {

// The number of templates registered (0 when all were there already).
int register_map_scene_templates();

}  // namespace ns_scene_map
