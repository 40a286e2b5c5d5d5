#pragma once
// The tree of the guild monster battle's scene "guild_battle_monster": the
// shared battle scene tree with the frame's HUD (its start, clear and fail
// banners), the shared controls and the card hand.
namespace ns_scene_guild_battle_monster {

void build_scene_guild_battle_monster();

}  // namespace ns_scene_guild_battle_monster
