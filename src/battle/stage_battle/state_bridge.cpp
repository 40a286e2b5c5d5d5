/*
 * Instantiates the bridge state for scene_game, whose full type the template bodies need.
 */
#include "battle/stage_battle/state_bridge_impl.h"
#include "battle/stage_battle/scene_game.h"

namespace ns_scene_game {

template class state_bridge<scene_game>;

}  // namespace ns_scene_game
