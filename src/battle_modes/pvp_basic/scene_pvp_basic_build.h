#pragma once
// The tree of the arena's scene "pvp_basic": the shared battle scene tree
// with the arena's HUD (both players' info, the appear text, the VS, WIN and
// LOSE marks) and the holy-place decorations along the field's middle.

namespace ns_scene_pvp_basic {

void build_scene_pvp_basic();

}  // namespace ns_scene_pvp_basic
