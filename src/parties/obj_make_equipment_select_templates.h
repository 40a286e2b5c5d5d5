#pragma once
// The object tree of OBJ_MAKE_EQUIPMENT_SELECT and its entry template,
// registered with the popup templates. The count registered.
namespace ns_obj_make::equipment_select {

int register_obj_make_equipment_select_templates();

}  // namespace ns_obj_make::equipment_select
