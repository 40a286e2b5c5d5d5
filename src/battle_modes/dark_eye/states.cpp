// The pattern's states and the stage battle's IDLE, BRIDGE and make states,
// for the dark eye's scene.
#include "battle_modes/dark_eye/states.h"

#include "battle/stage_battle/stage_battle_sides.h"
#include "battle/stage_battle/state_bridge_impl.h"
#include "battle/stage_battle/state_make_impl.h"
#include "battle_modes/dark_eye/brain.h"
#include "battle_modes/dark_eye/controller.h"
#include "battle_modes/pattern/mode_states_impl.h"

using ns_scene_dark_eye::scene_dark_eye;
// Explicit instantiation emits the members of each template for this scene here, from the bodies
// the included headers supply.
template class ns_scene_game::state_bridge<scene_dark_eye>;
template class ns_scene_game::state_make_team<scene_dark_eye>;
template class ns_scene_game::state_make_enemy_team<scene_dark_eye>;
template class ns_scene_game::state_make_my_team<scene_dark_eye>;
template class ns_scene_game::state_make_etc<scene_dark_eye>;
// Both camera trips are instantiated: the dark eye's own trip derives from the pattern's, but its
// `enter` and `find_bound_right` call the stage battle's versions.
template class ns_scene_game::state_camera_trip<scene_dark_eye>;
template class ns_battle_mode::state_camera_trip<scene_dark_eye>;
template class ns_battle_mode::state_ready<scene_dark_eye>;
template class ns_battle_mode::state_battle<scene_dark_eye>;
