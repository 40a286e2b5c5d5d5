// The pattern's states, the stage battle's IDLE, BRIDGE and make states, and
// the start banner at READY, for the slime dungeon's scene.
#include "battle/stage_battle/state_bridge_impl.h"
#include "battle/stage_battle/state_make_impl.h"
#include "battle_modes/dungeon_slime/brain.h"
#include "battle_modes/dungeon_slime/controller.h"
#include "battle_modes/dungeon_slime/scene_dungeon_slime.h"
#include "battle_modes/pattern/mode_states_impl.h"
#include "frame/game_enum.h"
#include "frame/game_event_mgr.h"

namespace ns_scene_dungeon_slime {

void scene_dungeon_slime::on_ready_entered() { game_event_mgr::instance().dispatch_text_show(game_enum::START); }

}  // namespace ns_scene_dungeon_slime

using ns_scene_dungeon_slime::scene_dungeon_slime;
template class ns_scene_game::state_bridge<scene_dungeon_slime>;
template class ns_scene_game::state_make_team<scene_dungeon_slime>;
template class ns_scene_game::state_make_enemy_team<scene_dungeon_slime>;
template class ns_scene_game::state_make_my_team<scene_dungeon_slime>;
template class ns_scene_game::state_make_etc<scene_dungeon_slime>;
// Made for the pattern's brain and key check; RESET stands in its number.
template class ns_scene_game::state_camera_trip<scene_dungeon_slime>;
template class ns_battle_mode::state_camera_trip<scene_dungeon_slime>;
template class ns_battle_mode::state_ready<scene_dungeon_slime>;
template class ns_battle_mode::state_battle<scene_dungeon_slime>;
