#pragma once
// Builds the world map's view under a parent: the view rectangle with its
// scroll area, the content (the touch area, the stage layer and its parts)
// and the hidden debug text.
#include "engine/game_object.h"
#include "engine/vec.h"

namespace ns_scene_map {

class map_ui;

map_ui* build_map_view(engine::game_object& in_parent, engine::vec2 in_view_size, engine::vec2 in_map_size);

}  // namespace ns_scene_map
