#pragma once

namespace client {

// Joins the monster and battlefield-object tables and kinds to the client;
// called once by register_scenes.
void connect_battle_kind_links();

}  // namespace client
