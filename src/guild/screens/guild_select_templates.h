#pragma once
// The guild region popup's template (GUILD_SELECT) and the item templates
// its lists make. The PARTY part is built by a builder the composition sets
// ("party" stays empty until one is).
#include "engine/templates.h"

namespace ns_guild::select {

void set_party_part_builder(engine::template_builder in_builder);
// The number registered now.
int register_guild_select_templates();

}  // namespace ns_guild::select
