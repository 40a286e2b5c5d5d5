/*
 * Keeps the inventory panel on one kind tab and passes the matching part its filter. A click, a
 * reset and a slot change that needs another tab all go through set_part, which sets the tab and
 * then refreshes the part with the scene, type, sub type and hidden flag. awake registers the tabs
 * before it selects the first one. Of the two equip events, one moves the panel to another scene
 * and the other brings up the changed item and selects it.
 */
#include "item_screens/equipment/equipment_inventory.h"

#include "item_screens/equipment/equipment_kind_tabs.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/popup_links.h"

namespace ns_equipment::manage::manage::inventory {

// The casts here and in the next two methods rely on type and kind_tab having the same numbers,
// from 0 for NONE to 6 for NECKLACE. A change to one enum must be made in the other too.
inventory::type inventory::convert_equipment_type_to_tab_type(int32_t in_type, int32_t in_sub_type) {
  return static_cast<type>(kind_tab_of(in_type, in_sub_type));
}

int32_t inventory::convert_tab_type_to_equipment_type(type in_tab) {
  return equipment_type_of(static_cast<kind_tab>(in_tab));
}

int32_t inventory::convert_tab_type_to_equipment_sub_type(type in_tab) {
  return equipment_sub_type_of(static_cast<kind_tab>(in_tab));
}

void inventory::awake() {
  init();
  add_event();
  set_part(WEAPON_SWORD);
}

void inventory::init() {
  add_kind_tabs<type>(part_base_, owner(), [this](type in_tab) { onClickTab(in_tab); });
}

bool inventory::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  auto& equip = ns_equipment_equip::equipment_equip_mgr::instance();
  listen(equip.event_inventory_refresh, this, &inventory::onRefresh);
  listen(equip.event_equip_item_refresh, this, &inventory::onItemRefresh);
  return true;
}

bool inventory::remove_event() { return ComponentCustomCallback::remove_event(); }

void inventory::reset() { set_part(WEAPON_SWORD); }

void inventory::onClickTab(type in_tab) {
  ns_popup::links::play_click_sound();
  set_part(in_tab);
}

int inventory::set_part(type in_tab) {
  part_base_.set_type(in_tab, false);
  return refresh_current_part();
}

int inventory::refresh_current_part() {
  const type tab = current_tab();
  // The ring tab, for example, asks for type 2 with sub type -1, which stands for any.
  return part_base_.refresh_current_part_using_params(scene_index_, convert_tab_type_to_equipment_type(tab),
                                                      convert_tab_type_to_equipment_sub_type(tab), is_show_hidden_)
             ? 1
             : 0;
}

void inventory::onRefresh(int32_t in_scene, int32_t) {
  // An inactive panel ignores the event entirely, so scene_index_ keeps its earlier value as well.
  if (!is_active_and_enabled()) return;
  scene_index_ = in_scene;
  refresh_current_part();
}

void inventory::onItemRefresh(int32_t in_scene, int32_t, int32_t in_type, int32_t in_inventory_index) {
  if (!is_active_and_enabled() || in_scene != scene_index_) return;
  const auto item = equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
  if (!item) return;
  // The event names only the type, and weapons share one, so the sub type is read from the item:
  // type 0 with sub type 2 leads to the cane tab.
  const type tab = convert_equipment_type_to_tab_type(in_type, static_cast<int32_t>(item->sub_type()));
  if (tab == current_tab())
    refresh_current_part();
  else
    set_part(tab);
  // Selecting works on the current part, so it has to follow the tab change and refresh.
  select_item(in_inventory_index);
}

int inventory::select_item(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return 0;
  auto* part = dynamic_cast<part_equipment*>(part_base_.current_part());
  // The cast gives null both when there is no current part and when it is of another class; 0 then
  // reports that nothing was selected.
  if (!part) return 0;
  part->unselect_current_item();
  return part->select_item(in_inventory_index) ? 1 : 0;
}

void inventory::onSelectSellClick() {
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_select_sell();
}

void inventory::onSelectDisassembleClick() {
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_select_disassemble();
}

void inventory::onSelectAnalyzeClick() {
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_select_analyze();
}

}  // namespace ns_equipment::manage::manage::inventory
