#pragma once

namespace ns_guild {

// Registers the templates of the season start, season result and daily
// team reward popups.
void register_guild_popups();

}  // namespace ns_guild
