#pragma once
// The equipment tab's object template, built in code under the host's
// object as the child "equipment":
//   overview_list (slot items "item{slot}", each with its pictures
//   "equipment{type}" in equipment_area), control (contents: pic, txt_name,
//   equipment with entries "item{type}", btn_manage, btn_equip_auto).
#include "engine/game_object.h"

namespace ns_party::part_equipment {

// Registers the slot item, picture and entry templates (once); the count registered.
int register_equipment_tab_templates();
engine::game_object* build_equipment_tab_template(engine::game_object& in_parent);

}  // namespace ns_party::part_equipment
