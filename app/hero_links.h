#pragma once

namespace client {

// Joins the hero subsystem to the client; called once by register_scenes.
void connect_hero_links();

}  // namespace client
