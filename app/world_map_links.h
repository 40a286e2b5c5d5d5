#pragma once

namespace client {

// The world map joined to the client: the stage file's start-up load, its
// text-refresh steps, the basic-info step that clears the map stats and
// the map stat overview popup.
void connect_world_map_links();

}  // namespace client
