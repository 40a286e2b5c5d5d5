#pragma once

namespace client {

// Joins the guild war core to the client; called once by register_scenes.
void connect_guild_links();

}  // namespace client
