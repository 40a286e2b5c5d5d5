#pragma once

namespace ns_guild {

// Registers the templates of the season start, season result and daily
// team reward popups, and the teams' flags the map's nodes show.
void register_guild_templates();

}  // namespace ns_guild
