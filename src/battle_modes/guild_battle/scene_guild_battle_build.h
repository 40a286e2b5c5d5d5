#pragma once
// The tree of the guild battle's scene "guild_battle": the shared battle
// scene tree with this mode's HUD, its two info labels beside the clock and
// the versus, win and lose banners in the middle.
namespace ns_scene_guild_battle {

void build_scene_guild_battle();

}  // namespace ns_scene_guild_battle
