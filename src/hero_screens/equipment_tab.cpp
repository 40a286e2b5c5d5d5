/*
 * Holds the scene and hero the tab was last refreshed for and ties its panels to the equipment
 * managers. refresh stores the pair, and refresh_internal announces it through the equip manager;
 * the equipment manager's refresh event repeats that announcement with the same pair. Equip
 * requests carry only a type and an inventory index, so onEquipSet adds the stored hero and scene.
 */
#include "hero_screens/equipment_tab.h"

#include "engine/game_object.h"
#include "hero_screens/equipment_detail.h"
#include "hero_screens/equipment_inventory.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_mgr.h"

namespace ns_hero_ui::manage::equipment_ui {

bool equipment::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(ns_equipment_equip::equipment_equip_mgr::instance().event_equip_set, this, &equipment::onEquipSet);
  listen(ns_equipment::equipment_mgr::instance().event_refresh, this, &equipment::onRefresh);
  return true;
}

bool equipment::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  scene_index_ = int_at(in_obj_list, 0);
  hero_index_ = int_at(in_obj_list, 1);
  return refresh_internal();
}

bool equipment::refresh_internal() {
  return ns_equipment_equip::equipment_equip_mgr::instance().dispatch_inventory_refresh(scene_index_, hero_index_);
}

void equipment::onEquipSet(int32_t in_type, int32_t in_inventory_index) {
  // An inactive tab ignores the request, since its hero and scene may be left from an earlier
  // refresh.
  if (!is_active_and_enabled()) return;
  ns_equipment::equipment_mgr::instance().equip_set_after_check(in_type, hero_index_, in_inventory_index, scene_index_);
}

void equipment::onRefresh() {
  if (is_active_and_enabled()) refresh_internal();
}

void build_equipment_tab(engine::game_object& io_part) {
  inventory::build_inventory(*node(io_part, "inventory"));
  detail::build_detail_panel(*node(io_part, "detail"));
  io_part.add_component<equipment>();
}

}  // namespace ns_hero_ui::manage::equipment_ui
