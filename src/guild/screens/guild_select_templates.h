#pragma once
// The guild region popup's template (GUILD_SELECT) and the item templates
// its lists make; its "party" part is the region editor
// (guild_party_set_templates.h).
#include "engine/templates.h"

namespace ns_guild::select {

// The number registered now.
int register_guild_select_templates();

}  // namespace ns_guild::select
