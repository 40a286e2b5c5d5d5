#pragma once
// Builds the world map's view under a parent: the view rectangle, spanning
// the parent, with its scroll area, the content (the touch area of the map's
// size, the stage layer and its parts) and the hidden debug text.
#include "engine/game_object.h"
#include <string_view>

#include "engine/vec.h"

namespace ns_scene_map {

// The art set's picture of the map's ground, over the whole map; without it the ground is a plain colour.
inline constexpr std::string_view GROUND_PICTURE = "background/map/ground";

class map_ui;

map_ui* build_map_view(engine::game_object& in_parent, engine::vec2 in_map_size);

}  // namespace ns_scene_map
