/*
 * Ties the grid of party slots to the panel of the selected soldier. Manager events arrive here: a
 * selection goes to both halves, while a change of soldiers or equipment rebuilds the grid and
 * empties the panel.
 */
#include "parties/soldier_tab.h"

#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_mgr.h"
#include "parties/party_set_widgets.h"
#include "parties/party_tab_grid.h"

namespace ns_party::part_soldier {

namespace {
namespace ps = map::stage_select::party_set;
}  // namespace

bool part_soldier::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(ns_soldier_equip::soldier_equip_mgr::instance().event_equip_refresh, this, &part_soldier::onEquipRefresh);
  auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  listen(soldiers.event_select, this, &part_soldier::onSelect);
  listen(soldiers.event_refresh, this, &part_soldier::onSoldierRefresh);
  return true;
}

bool part_soldier::remove_event() { return part_abstract::remove_event(); }

bool part_soldier::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!take_shown_set(in_obj_list, false)) return false;
  rebuild();
  // With no hero in the set the default is -1, which select_item() turns down without harm.
  if (grid()) grid()->select_item(grid()->default_slot_index());
  return true;
}

// Leaves no slot selected, since the grid's items are made anew; refresh() selects one afterwards.
void part_soldier::rebuild() {
  if (grid()) grid()->make_items(scene_index(), stage_index(), set_index());
  if (panel()) panel()->reset();
}

void part_soldier::onSelect(int32_t in_inventory_index) {
  if (!ps::is_live(this)) return;
  // An index of -1 empties the panel, while the grid keeps its selected slot.
  if (panel()) panel()->set_info(scene_index(), in_inventory_index);
  if (grid()) grid()->select_soldier(in_inventory_index);
}

void part_soldier::onEquipRefresh(int32_t in_scene, int32_t) {
  if (is_shown_scene(in_scene)) onSoldierRefresh();
}

void part_soldier::onSoldierRefresh() {
  if (ps::is_live(this) && scene_index() != -1) rebuild();
}

}  // namespace ns_party::part_soldier
