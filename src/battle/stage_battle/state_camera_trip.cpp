/*
 * Instantiates the camera sweep for scene_game, whose full type the template bodies need.
 */
#include "battle/stage_battle/state_camera_trip_impl.h"
#include "battle/stage_battle/scene_game.h"

namespace ns_scene_game {

template class state_camera_trip<scene_game>;

}  // namespace ns_scene_game
