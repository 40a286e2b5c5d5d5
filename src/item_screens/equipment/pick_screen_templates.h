#pragma once
// The templates of the equipment pick results and the free ticket popups
// (EQUIPMENT_PICK_RESULT, EQUIPMENT_PICK_MULTI_RESULT, EQUIPMENT_PICK_FREE,
// EQUIPMENT_SELECT_LIST, EQUIPMENT_SELECT_OVERVIEW) and their rows.
namespace ns_equipment {
int register_pick_screen_templates();
}  // namespace ns_equipment
