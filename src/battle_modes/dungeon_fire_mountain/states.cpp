// The pattern's states, the stage battle's IDLE, BRIDGE and make states, and
// the fire mountain's camera trip, for its scene.
#include "battle/stage_battle/state_bridge_impl.h"
#include "battle/stage_battle/state_make_impl.h"
#include "battle_modes/dungeon_fire_mountain/brain.h"
#include "battle_modes/dungeon_fire_mountain/controller.h"
#include "battle_modes/dungeon_fire_mountain/scene_dungeon_fire_mountain.h"
#include "battle_modes/dungeon_fire_mountain/state_camera_trip_impl.h"
#include "battle_modes/pattern/mode_states_impl.h"

using ns_scene_dungeon_fire_mountain::scene_dungeon_fire_mountain;
// Explicit instantiations: the member definitions live in the _impl headers, so this file emits
// them for the scene and other files can link with the declarations alone. The brain and
// controller headers are needed because the scene's header only forward-declares those classes.
template class ns_scene_game::state_bridge<scene_dungeon_fire_mountain>;
template class ns_scene_game::state_make_team<scene_dungeon_fire_mountain>;
template class ns_scene_game::state_make_enemy_team<scene_dungeon_fire_mountain>;
template class ns_scene_game::state_make_my_team<scene_dungeon_fire_mountain>;
template class ns_scene_game::state_make_etc<scene_dungeon_fire_mountain>;
template class ns_scene_game::state_camera_trip<scene_dungeon_fire_mountain>;
template class ns_battle_mode::state_camera_trip<scene_dungeon_fire_mountain>;
// The trip derives from ns_battle_mode's one above and calls its enter, so both are instantiated
// for the same scene type.
template class ns_scene_dungeon_fire_mountain::state_camera_trip<scene_dungeon_fire_mountain>;
template class ns_battle_mode::state_ready<scene_dungeon_fire_mountain>;
template class ns_battle_mode::state_battle<scene_dungeon_fire_mountain>;
