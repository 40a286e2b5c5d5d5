#pragma once
// The world map scene's tree: the root with its three canvases (HUD with the
// story and guild HUDs, bottom menu, goods), the map view and the popup
// layers.
namespace client {

void build_map();

}  // namespace client
