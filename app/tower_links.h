#pragma once

namespace client {

// Joins the infinity tower and the dungeon progress to the client; called
// once by register_scenes.
void connect_tower_links();

}  // namespace client
