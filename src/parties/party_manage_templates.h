#pragma once
// The templates of the party manage popups. PARTY_MANAGE (101):
//   btn_close, txt_help, img_dark, sort_scene, sort_set (choosers with a
//   drop-down), contents/tab/item_party|item_soldier|item_equipment (tabs),
//   contents/party|soldier|equipment (the parts).
// Each part is its tab's panel (party, soldier and equipment tabs) unless a
// builder is set for the tab type.
// PARTY_MANAGE_DUNGEON (102) and PARTY_MANAGE_DARK_EYE (103): btn_close,
// btn_start and the formation editor "party_set" of the mode's kind.
#include "engine/templates.h"
#include "parties/party_manage.h"

namespace ns_party {

// Replaces a tab's panel: the builder fills the part object (its panel
// component, a part_abstract, and the children it reads). An empty builder
// brings the tab's own panel back.
void set_party_manage_part_builder(party_manage::type in_type, engine::template_builder in_builder);

// Registers the three popups' templates (and the editor's item templates
// the variants use). The number registered now.
int register_party_manage_templates();

}  // namespace ns_party
