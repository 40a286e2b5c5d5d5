/*
 * Connects the item grid with the detail view by turning store and selection events into
 * equip-item refreshes for one battle scene. A refresh stores the scene first, since later
 * dispatches read it, then has the inventory redrawn and, the first time, picks a default item.
 * From then on the listeners registered in add_event feed show_item, which looks up the wearer and
 * dispatches. The part keeps no selection of its own.
 */
#include "item_screens/equipment/manage_part.h"

#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "item_screens/equipment/equipment_kind_tabs.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_equipment::manage::manage {
namespace {

using popup_index = ns_popup::popup_enum::index;

// While a multi-select popup is open its own grid owns the selection.
bool is_multi_select_shown() {
  const ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  return popups.is_show(popup_index::EQUIPMENT_SELECT_SELL) || popups.is_show(popup_index::EQUIPMENT_SELECT_DISASSEMBLE) ||
         popups.is_show(popup_index::EQUIPMENT_SELECT_ANALYZE);
}

}  // namespace

void part_manage::init() {
  // A missing label is reported and leaves the ref null; refresh tests it before use, so the rest
  // of the part still works.
  engine::game_object* label = owner()->find_child("setting_scene");
  setting_scene_ = label ? label->get_component<ns_card_ui::setting_scene>() : nullptr;
  util_mgr::instance().check_null(TAG, setting_scene_.get(), "setting_scene");
}

bool part_manage::add_event() {
  // When the base refuses, nothing is subscribed here.
  if (!ComponentCustomCallback::add_event()) return false;
  equipment_mgr& equipment = equipment_mgr::instance();
  listen(equipment.event_select, this, &part_manage::onSelect);
  listen(equipment.event_item_refresh, this, &part_manage::onItemRefresh);
  listen(equipment.event_refresh, this, &part_manage::onRefresh);
  return true;
}

bool part_manage::remove_event() { return ComponentCustomCallback::remove_event(); }

// Without a parameter list nothing changes. An entry that cannot be converted gives scene -1.
bool part_manage::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  scene_index_ = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
  ns_equipment_equip::equipment_equip_mgr::instance().dispatch_inventory_refresh(scene_index_, -1);
  // Later refreshes redraw the inventory but leave the player's choice of item alone.
  if (begin_refresh() == refresh_kind::FIRST) {
    select_default_item();
    if (setting_scene_) setting_scene_->set_info(scene_index_);
  }
  return true;
}

// The order of kind_rows decides, then the order in the store. Rows may share a type and differ in
// sub type, so both are compared: with just two rings owned, the other rows find nothing and the
// first ring in the index list is shown.
bool part_manage::select_default_item() {
  const equipment_info_mgr_my& store = equipment_info_mgr_my::instance();
  for (const kind_row& row : kind_rows()) {
    const auto* group = store.get_item(static_cast<equipment_enum::type>(row.equipment_type));
    if (!group) continue;
    for (int32_t index : group->index_list()) {
      // Negative entries in the index list are passed over without a lookup.
      const auto info = index >= 0 ? group->get_info_using_inventory_index(index) : nullptr;
      if (!info || static_cast<int32_t>(info->sub_type()) != row.sub_type) continue;
      show_item(row.equipment_type, index);
      return true;
    }
  }
  return false;
}

void part_manage::show_item(int32_t in_type, int32_t in_inventory_index) const {
  // Looked up at each call, so a change of wearer shows at the next refresh of the item.
  const int32_t wearer =
      ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_hero_index(scene_index_, in_inventory_index);
  ns_equipment_equip::equipment_equip_mgr::instance().dispatch_equip_item_refresh(scene_index_, wearer, in_type,
                                                                                  in_inventory_index);
}

void part_manage::onSelect(int32_t in_type, int32_t in_inventory_index) {
  if (in_type == -1 || in_inventory_index < 0 || is_multi_select_shown()) return;
  show_item(in_type, in_inventory_index);
}

void part_manage::onItemRefresh(int32_t in_inventory_index) {
  // The event carries just the index, so the type comes from the store; an item no longer there is
  // ignored.
  const auto info = equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
  if (info) show_item(static_cast<int32_t>(info->type()), in_inventory_index);
}

void part_manage::onRefresh() { ns_equipment_equip::equipment_equip_mgr::instance().dispatch_inventory_refresh(scene_index_, -1); }

}  // namespace ns_equipment::manage::manage
