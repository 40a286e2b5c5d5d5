#pragma once

namespace client {

// Joins the arena core to the client; called once by register_scenes.
void connect_arena_links();

}  // namespace client
