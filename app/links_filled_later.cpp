#include "link_inventory.h"

#include <initializer_list>

namespace client {

namespace {

// The links the client leaves empty today, each with the folder of the
// subsystem whose later work fills it. Nothing else may stay empty. A list,
// not an array, so that it may be empty.
constexpr std::initializer_list<link_filled_later> LATER = {
    // parties: what the guild war, the arena, the world map and the soldier slots fill
    // the formation editor: the stage select popup's widgets, the modes' start panels
    // world map and stages
    // arena, dungeons, dark eye and infinity tower
    // the world map scene
    // the battle frame: the sides, missions, guild and special modes
};

}  // namespace

std::span<const link_filled_later> links_filled_later() { return {LATER.begin(), LATER.size()}; }

}  // namespace client
