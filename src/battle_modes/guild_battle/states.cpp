// The guild battles' states, the pattern's BATTLE and the stage battle's
// IDLE, BRIDGE and make states, for the guild battle's scene.
#include "battle/stage_battle/state_bridge_impl.h"
#include "battle/stage_battle/state_make_impl.h"
#include "battle_modes/guild_battle/brain.h"
#include "battle_modes/guild_battle/controller.h"
#include "battle_modes/guild_battle/guild_mode_states_impl.h"
#include "battle_modes/guild_battle/scene_guild_battle.h"

using ns_scene_guild_battle::scene_guild_battle;

// These explicit instantiations emit the state templates' members for this scene, so other units
// can link against them. A state template whose bodies stay in an impl header needs its own line
// here.
template class ns_scene_game::state_bridge<scene_guild_battle>;
template class ns_scene_game::state_make_team<scene_guild_battle>;
template class ns_scene_game::state_make_enemy_team<scene_guild_battle>;
template class ns_scene_game::state_make_my_team<scene_guild_battle>;
template class ns_scene_game::state_make_etc<scene_guild_battle>;
template class ns_scene_game::state_camera_trip<scene_guild_battle>;
// The same state name occurs in several namespaces, and each is a separate template. Instantiating
// a class does not instantiate the members of its base classes, so one layer's line does not stand
// in for another's.
template class ns_battle_mode::state_camera_trip<scene_guild_battle>;
template class ns_battle_mode::state_ready<scene_guild_battle>;
template class ns_battle_mode::state_battle<scene_guild_battle>;
template class ns_scene_guild_battle::state_camera_trip<scene_guild_battle>;
template class ns_scene_guild_battle::state_ready<scene_guild_battle>;
