#pragma once
// The tower's popups: the select popup (its STAGE, PARTY and RANKING tabs),
// the return popup and the maintenance popup.
#include "engine/templates.h"

namespace ns_infinity_tower {

// The builder of the select popup's PARTY part (the formation editor), set by the composition.
void set_party_part_builder(engine::template_builder in_builder);
// Registers the three popups' templates (once). The count registered now.
int register_tower_screen_templates();

}  // namespace ns_infinity_tower
