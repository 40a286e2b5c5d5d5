#pragma once
// The soldier tab's object template, built in code under the host's object
// as the child "soldier":
//   overview_list (slot items "item{slot}", each with its cells "pos{n}"),
//   control (contents: pic, txt_name, txt_info, stat with stat0..stat4,
//   btn_replace, btn_manage, btn_unequip).
#include "engine/game_object.h"

namespace ns_party::part_soldier {

// Registers the slot item and cell templates (once); the count registered.
int register_soldier_tab_templates();
engine::game_object* build_soldier_tab_template(engine::game_object& in_parent);

}  // namespace ns_party::part_soldier
