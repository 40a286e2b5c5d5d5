/*
 * Does its work once per part, behind a flag, and announces the chosen recipe through
 * equipment_mgr's dispatch instead of calling the inventory or the detail.
 */
#include "item_screens/equipment/equipment_make_part.h"

#include "items/equipment_make_connect_mgr.h"
#include "items/equipment_make_mgr.h"
#include "items/equipment_mgr.h"

namespace ns_equipment::manage::make {

bool part_make::refresh(const logic::enums::obj_list&) {
  if (did_init_) return true;
  // Set before the work, so a missing recipe is not looked for again on a later refresh.
  did_init_ = true;
  select_default_item();
  if (!ns_equipment_make::equipment_make_info_mgr::instance().did_exp_get_from_server())
    ns_equipment_make::equipment_make_connect_mgr::instance().exp_get();
  return true;
}

bool part_make::select_default_item() {
  const equipment_mgr& equipment = equipment_mgr::instance();
  const auto deck = equipment.get_deck_data(0);
  if (!deck) return false;
  return equipment_mgr::instance().dispatch_deck_select(deck->index()) != 0;
}

}  // namespace ns_equipment::manage::make
