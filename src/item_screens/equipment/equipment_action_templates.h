#pragma once
// The templates of the popups that act on owned items (sale, disassembly,
// the multi-item popups, equip state, replace) and of the album.
namespace ns_equipment {

// The number of templates registered now.
int register_equipment_action_templates();

}  // namespace ns_equipment
