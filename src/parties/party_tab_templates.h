#pragma once
// The party tab's object template, built in code under the host's object
// as the child "party":
//   overview_list (lines, slots), chemistry_overview (txt_super, txt_normal,
//   txt_bad, txt_team, btn_help), control (contents: pic, txt_name,
//   txt_info, btn_replace, btn_detail, btn_manage, btn_unequip, btn_move,
//   btn_move_cancel).
// Slot items ("item{slot}") and lines ("line{n}") come from the templates
// this registers.
#include "engine/game_object.h"

namespace ns_party::part_party {

// Registers the slot item and line templates (once); the count registered.
int register_party_tab_templates();
engine::game_object* build_party_tab_template(engine::game_object& in_parent);

}  // namespace ns_party::part_party
