/*
 * Resolves a worn slot to its item and raises the wear events, all through one shared instance on
 * which handlers connect and the dispatch methods pass back the event's own answer.
 */
#include "items/equipment_equip_mgr.h"

#include "items/equipment_equip_info.h"
#include "items/equipment_info_mgr.h"

namespace ns_equipment_equip {

equipment_equip_mgr& equipment_equip_mgr::instance() {
  static equipment_equip_mgr mgr;
  return mgr;
}

std::shared_ptr<ns_equipment::equipment_info> equipment_equip_mgr::get_equipment_info(
    const equipment_equip_info* in_record, int32_t in_type, int32_t in_team) {
  if (!in_record) return nullptr;
  // The record gives only an inventory index, which the given side's store then turns into an
  // item. An empty slot reads -1 and stops below, before the store is asked.
  const int32_t index = in_record->get_inventory_index(in_type);
  if (index < 0) return nullptr;
  return ns_equipment::equipment_info_mgr::get_info_mgr(in_team).get_info_using_inventory_index(index);
}

bool equipment_equip_mgr::dispatch_equip_refresh(int32_t in_scene) const {
  return in_scene != -1 && event_equip_refresh.dispatch(in_scene);
}

// Nothing is refused here, so a scene or hero of -1 reaches the handlers unchanged.
bool equipment_equip_mgr::dispatch_inventory_refresh(int32_t in_scene, int32_t in_hero) const {
  return event_inventory_refresh.dispatch(in_scene, in_hero);
}

// Only the type is checked; an inventory index of -1, the value of an empty slot, still goes out.
bool equipment_equip_mgr::dispatch_equip_item_refresh(int32_t in_scene, int32_t in_hero, int32_t in_type,
                                                      int32_t in_inventory_index) const {
  return in_type != -1 && event_equip_item_refresh.dispatch(in_scene, in_hero, in_type, in_inventory_index);
}

bool equipment_equip_mgr::dispatch_equip_set(int32_t in_type, int32_t in_inventory_index) const {
  return in_type != -1 && event_equip_set.dispatch(in_type, in_inventory_index);
}

}  // namespace ns_equipment_equip
