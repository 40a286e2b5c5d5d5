#pragma once

namespace client {

// The world map joined to the client: the stage file's start-up load, its
// text-refresh steps and the basic-info step that clears the map stats.
void connect_world_map_links();

}  // namespace client
