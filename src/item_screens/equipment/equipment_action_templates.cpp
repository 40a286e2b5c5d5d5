/*
 * Pairs each popup index in the table with the function that builds its template and hands the
 * whole table to the popup registry in one call. A new popup of this kind needs its include and
 * one row here.
 */
#include "item_screens/equipment/equipment_action_templates.h"

#include "item_screens/equipment/equipment_album.h"
#include "item_screens/equipment/equipment_disassemble.h"
#include "item_screens/equipment/equipment_equip_state.h"
#include "item_screens/equipment/equipment_replace.h"
#include "item_screens/equipment/equipment_select_popups.h"
#include "item_screens/equipment/equipment_sell.h"
#include "ui/popup_templates.h"

namespace ns_equipment {
namespace {

using index = ns_popup::popup_enum::index;

// Each row is independent, and the array's length is what the registration sees, so no separate
// count has to be kept.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::EQUIPMENT_DISASSEMBLE, disassemble::build_equipment_disassemble},
    {index::EQUIPMENT_SELL, sell::build_equipment_sell},
    {index::EQUIPMENT_SELECT_SELL, select_sell::build_equipment_select_sell},
    {index::EQUIPMENT_SELECT_DISASSEMBLE, select_disassemble::build_equipment_select_disassemble},
    {index::EQUIPMENT_SELECT_ANALYZE, select_analyze::build_equipment_select_analyze},
    {index::EQUIPMENT_EQUIP_STATE, equipment_equip_state::build_equipment_equip_state},
    {index::EQUIPMENT_REPLACE, replace::build_equipment_replace},
    {index::EQUIPMENT_ALBUM, album::build_equipment_album},
};

}  // namespace

// The count comes straight from the registry.
int register_equipment_action_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_equipment
