#pragma once
// The world map scene's tree: the root with its three canvases (HUD with the
// story and guild HUDs, bottom menu, goods), the map view and the popup
// layers.
namespace engine {
class game_object;
}

namespace client {

void build_map();
// The bottom menu's entries and marks on that bar (the map's, and the one a
// battle's results show).
void fill_menu(engine::game_object& io_bar);

}  // namespace client
