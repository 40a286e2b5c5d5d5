#pragma once
// The equipment manage popup's tree and the rows its lists make.
namespace ns_equipment::manage {

// The number of templates registered now.
int register_equipment_manage_templates();

}  // namespace ns_equipment::manage
