/*
 * Connects the equipment tab to the hero, equipment and wear events and passes them on to the grid
 * and the panel. A refresh stores the shown set and rebuilds, and equipment events rebuild from
 * that stored set. A hero selection fills the panel and marks the slot.
 */
#include "parties/equipment_tab.h"

#include "heroes/hero_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/party_set_widgets.h"
#include "parties/party_tab_grid.h"

namespace ns_party::part_equipment {

namespace {
namespace ps = map::stage_select::party_set;
}  // namespace

bool part_equipment::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(ns_unit::hero::hero_mgr::instance().event_select, this, &part_equipment::onSelect);
  listen(ns_equipment::equipment_mgr::instance().event_refresh, this, &part_equipment::onEquipmentRefresh);
  listen(ns_equipment_equip::equipment_equip_mgr::instance().event_equip_item_refresh, this,
         &part_equipment::onEquipItemRefresh);
  return true;
}

bool part_equipment::remove_event() { return part_abstract::remove_event(); }

bool part_equipment::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!take_shown_set(in_obj_list, false)) return false;
  rebuild();
  return true;
}

void part_equipment::rebuild() {
  if (grid()) grid()->make_items(scene_index(), stage_index(), set_index());
  // The grid has new items by now, so the panel drops its old hero too.
  if (panel()) panel()->reset();
}

void part_equipment::onSelect(ns_unit::hero::hero_enum::index in_hero_index) {
  // Unlike the equipment handlers, a selection is ignored while the tab is not live.
  if (!ps::is_live(this)) return;
  if (panel()) panel()->set_info(scene_index(), in_hero_index);
  if (grid()) grid()->select_item(in_hero_index);
}

void part_equipment::onEquipmentRefresh() {
  // With scene -1 there is no set to build from.
  if (scene_index() != -1) rebuild();
}

void part_equipment::onEquipItemRefresh(int32_t in_scene, int32_t, int32_t, int32_t) {
  if (is_shown_scene(in_scene)) rebuild();
}

}  // namespace ns_party::part_equipment
