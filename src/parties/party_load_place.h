#pragma once
// Lays the party load popup out on its panel: the help line along the top
// with the close button at the right end; the source scenes' list down the
// left with its help button above it; the source view in the middle (the
// set tabs along its top, the party grid with the joker row below it, the
// preview and the hero brief at its right, the card chooser and cards along
// its foot); the four option boxes down the right with the load button
// under them.
#include "engine/game_object.h"
#include "engine/vec.h"

namespace ns_party::load {

// Places the parts build_party_load made under the popup root.
void place_party_load(engine::game_object& io_root);
// The size of a source scene's row.
engine::vec2 scene_row_size();

}  // namespace ns_party::load
