// The pattern's states, and the stage battle's IDLE, BRIDGE and make
// states, for the martin dungeon's scene.
#include "battle/stage_battle/state_bridge_impl.h"
#include "battle/stage_battle/state_make_impl.h"
#include "battle_modes/dungeon_martin/brain.h"
#include "battle_modes/dungeon_martin/controller.h"
#include "battle_modes/dungeon_martin/scene_dungeon_martin.h"
#include "battle_modes/pattern/mode_states_impl.h"

using ns_scene_dungeon_martin::scene_dungeon_martin;
// Explicit instantiations: they emit the member definitions from the _impl headers for this scene,
// so other files can link with the declarations alone. A state template newly used with this scene
// needs its own line here if its definitions are in such a header.
template class ns_scene_game::state_bridge<scene_dungeon_martin>;
template class ns_scene_game::state_make_team<scene_dungeon_martin>;
template class ns_scene_game::state_make_enemy_team<scene_dungeon_martin>;
template class ns_scene_game::state_make_my_team<scene_dungeon_martin>;
template class ns_scene_game::state_make_etc<scene_dungeon_martin>;
template class ns_scene_game::state_camera_trip<scene_dungeon_martin>;
// This dungeon defines no trip class of its own, so the pattern's is instantiated as it stands.
template class ns_battle_mode::state_camera_trip<scene_dungeon_martin>;
template class ns_battle_mode::state_ready<scene_dungeon_martin>;
template class ns_battle_mode::state_battle<scene_dungeon_martin>;
