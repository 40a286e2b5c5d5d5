/*
 * Instantiates the make states for scene_game; controller.h is needed because their bodies call
 * methods on the scene's controller.
 */
#include "battle/stage_battle/state_make_impl.h"
#include "battle/stage_battle/controller.h"
#include "battle/stage_battle/scene_game.h"

namespace ns_scene_game {

template class state_make_team<scene_game>;
template class state_make_enemy_team<scene_game>;
template class state_make_my_team<scene_game>;
template class state_make_etc<scene_game>;

}  // namespace ns_scene_game
