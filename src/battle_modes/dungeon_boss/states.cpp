// The pattern's states, and the stage battle's IDLE, BRIDGE and make
// states, for the boss dungeon's scene.
#include "battle/stage_battle/state_bridge_impl.h"
#include "battle/stage_battle/state_make_impl.h"
#include "battle_modes/dungeon_boss/brain.h"
#include "battle_modes/dungeon_boss/controller.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss.h"
#include "battle_modes/pattern/mode_states_impl.h"

// Explicit instantiation compiles each state's members here for this scene. The scene's header
// only forward-declares brain and controller, so their headers are included above for the template
// bodies that need the full classes.
template class ns_scene_game::state_bridge<ns_scene_dungeon_boss::scene_dungeon_boss>;
template class ns_scene_game::state_make_team<ns_scene_dungeon_boss::scene_dungeon_boss>;
template class ns_scene_game::state_make_enemy_team<ns_scene_dungeon_boss::scene_dungeon_boss>;
template class ns_scene_game::state_make_my_team<ns_scene_dungeon_boss::scene_dungeon_boss>;
template class ns_scene_game::state_make_etc<ns_scene_dungeon_boss::scene_dungeon_boss>;
// Two different templates share the name state_camera_trip, one in each namespace, and both are
// instantiated for this scene.
template class ns_scene_game::state_camera_trip<ns_scene_dungeon_boss::scene_dungeon_boss>;
template class ns_battle_mode::state_camera_trip<ns_scene_dungeon_boss::scene_dungeon_boss>;
template class ns_battle_mode::state_ready<ns_scene_dungeon_boss::scene_dungeon_boss>;
template class ns_battle_mode::state_battle<ns_scene_dungeon_boss::scene_dungeon_boss>;
