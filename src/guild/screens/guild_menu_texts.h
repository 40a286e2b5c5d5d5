#pragma once
// The region count lines the guild menu's popups share.
#include <cstdint>
#include <string>

namespace ns_guild::menu_texts {

// "GUILD_DESC_STAGE" with the count and the world map's stage total, both grouped.
std::string str_desc_stage(int32_t in_count);
// "GUILD_DESC_STAGE_MINE" with the number of the player's own regions.
std::string str_desc_stage_mine();

}  // namespace ns_guild::menu_texts
