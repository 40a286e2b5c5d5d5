#pragma once
// The arena's battle data: the frame's, nothing added.
#include "battle/frame/game_data_abstract.h"

namespace ns_scene_pvp_basic {

class game_data : public ns_scene_ingame::game_data_abstract {};

}  // namespace ns_scene_pvp_basic
