#pragma once

namespace client {

// Joins the region defences, their card sets and the guild war buffs to
// the client; called once by connect_guild_links.
void connect_guild_defence_links();

}  // namespace client
