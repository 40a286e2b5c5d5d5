#include "item_screens/equipment/equipment_inventory.h"

#include "frame/lang_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/popup_links.h"

namespace ns_equipment::manage::manage::inventory {
namespace {

struct kind_row {
  inventory::type tab;
  const char* tab_obj;
  const char* label;
  const char* part;
  int32_t equipment_type;
  int32_t sub_type;
};

constexpr kind_row KIND_ROWS[] = {
    {inventory::WEAPON_SWORD, "item_sword", "SWORD", "sword", 0, 0},
    {inventory::WEAPON_BOW, "item_bow", "BOW", "bow", 0, 1},
    {inventory::WEAPON_CANE, "item_cane", "CANE", "cane", 0, 2},
    {inventory::SHIELD, "item_shield", "SHIELD", "shield", 1, -1},
    {inventory::RING, "item_ring", "RING", "ring", 2, -1},
    {inventory::NECKLACE, "item_necklace", "NECKLACE", "necklace", 3, -1},
};

const kind_row* row_of(inventory::type in_tab) {
  for (const kind_row& row : KIND_ROWS)
    if (row.tab == in_tab) return &row;
  return nullptr;
}

}  // namespace

inventory::type inventory::convert_equipment_type_to_tab_type(int32_t in_type, int32_t in_sub_type) {
  for (const kind_row& row : KIND_ROWS)
    if (row.equipment_type == in_type && (row.sub_type == -1 || row.sub_type == in_sub_type)) return row.tab;
  return NONE;
}

int32_t inventory::convert_tab_type_to_equipment_type(type in_tab) {
  const kind_row* row = row_of(in_tab);
  return row ? row->equipment_type : -1;
}

int32_t inventory::convert_tab_type_to_equipment_sub_type(type in_tab) {
  const kind_row* row = row_of(in_tab);
  return row ? row->sub_type : -1;
}

void inventory::awake() {
  init();
  add_event();
  set_part(WEAPON_SWORD);
}

void inventory::init() {
  if (engine::game_object* tabs = owner()->find_child("tab"))
    for (const kind_row& row : KIND_ROWS) {
      const type t = row.tab;
      part_base_.add_tab(t, tabs, row.tab_obj, [this, t] { onClickTab(t); }, lang_mgr::instance().get_text(row.label));
    }
  for (const kind_row& row : KIND_ROWS) part_base_.add_part(row.tab, owner(), row.part);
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
  return part_base_.refresh_current_part_using_params(scene_index_, convert_tab_type_to_equipment_type(tab),
                                                      convert_tab_type_to_equipment_sub_type(tab), is_show_hidden_)
             ? 1
             : 0;
}

void inventory::onRefresh(int32_t in_scene, int32_t) {
  if (!is_active_and_enabled()) return;
  scene_index_ = in_scene;
  refresh_current_part();
}

void inventory::onItemRefresh(int32_t in_scene, int32_t, int32_t in_type, int32_t in_inventory_index) {
  if (!is_active_and_enabled() || in_scene != scene_index_) return;
  const auto item = equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
  if (!item) return;
  const type tab = convert_equipment_type_to_tab_type(in_type, static_cast<int32_t>(item->sub_type()));
  if (tab == current_tab())
    refresh_current_part();
  else
    set_part(tab);
  select_item(in_inventory_index);
}

int inventory::select_item(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return 0;
  auto* part = dynamic_cast<part_equipment*>(part_base_.current_part());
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
