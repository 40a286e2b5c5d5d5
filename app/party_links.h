#pragma once
namespace client {

// Joins the party login steps, the party store's repair at enter-game, and
// the party entries of the lower subsystems' links. Called once by
// register_scenes.
void connect_party_links();

}  // namespace client
