#pragma once
// The equipment manage popup's tree and the rows its lists make.
namespace ns_equipment::manage {

// The number of templates registered now.
int register_equipment_manage_templates();

// The ingredient slot and plus-sign templates the ingredient widgets copy.
inline constexpr const char* INGREDIENT_SLOT_TEMPLATE = "prefab/ui/equipment_manage/ingredient_slot";
inline constexpr const char* INGREDIENT_PLUS_TEMPLATE = "prefab/ui/equipment_manage/ingredient_plus";

}  // namespace ns_equipment::manage
