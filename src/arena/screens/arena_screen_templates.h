#pragma once
// The arena screens' templates: the select popup and the battle result
// popup, and the item templates they instantiate.
#include "engine/templates.h"

namespace ns_pvp_basic {

// The builder of the select popup's PARTY part (the formation editor), set by the composition.
void set_party_part_builder(engine::template_builder in_builder);
// Registers the popups' templates (once). The count registered now.
int register_arena_screen_templates();

}  // namespace ns_pvp_basic
