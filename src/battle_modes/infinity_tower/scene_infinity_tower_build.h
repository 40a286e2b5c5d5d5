#pragma once
// The tree of the tower's scene "infinity_tower": the shared battle scene
// tree with the tower's HUD, whose stage label names the floor.

namespace ns_scene_infinity_tower {

void build_scene_infinity_tower();

}  // namespace ns_scene_infinity_tower
