/*
 * Shows the tapped hero's picture, name and equipment row, with buttons for managing the hero and
 * for auto-equip. control::set_info checks the hero, stores scene and hero for the buttons, and
 * has the row make one entry per slot. reset hides the contents and forgets both indexes. Showing
 * and hiding also switch the dark overlay through party_mgr.
 */
#include "parties/equipment_tab_control.h"

#include "frame/util_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_tab_grid.h"

namespace ns_party::part_equipment {

namespace {

namespace ps = map::stage_select::party_set;
using hero_id = ns_unit::hero::hero_enum::index;
using ns_unit::hero::hero_mgr;

}  // namespace

// --- one entry of the row -----------------------------------------------------------

engine::text* equipment_item::txt_name() {
  // Looked up on first use and then kept; a failed lookup is tried again on the next call.
  if (!txt_name_) txt_name_ = ps::find_ref<engine::text>(this, "txt_name");
  return txt_name_.get();
}

// The base class goes first, because has_item() is asked afterwards about the slot just set.
void equipment_item::set_info(int32_t in_scene, int32_t in_hero_index, int32_t in_type, int32_t in_inventory_index) {
  equipment_slot_view::set_info(in_scene, in_hero_index, in_type, in_inventory_index);
  engine::text* txt = txt_name();
  if (!txt) return;
  const auto item = has_item()
                        ? ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index)
                        : nullptr;
  // An empty slot hides the label instead of clearing it, so the old text stays in it unseen until
  // an item is set.
  ps::set_shown(txt, item != nullptr);
  if (!item) return;
  const std::string name = ns_equipment::equipment_mgr::instance().str_name_with_reinforcement_lv(
      item->name(), item->reinforcement_lv(), false);
  txt->set_text(util_mgr::instance().str_color(name, ns_pic::get_grade_color_str(item->grade())));
}

void equipment_item::onClick() {
  ps::play_click();
  show_replace();
}

// --- the row --------------------------------------------------------------------------

void equipment_list::dispose_items() {
  party_tab_grid::dispose_all(items_);
}

void equipment_list::set_info(int32_t in_scene, int32_t in_hero_index) {
  // Old entries go before any check, so an invalid scene or hero leaves the row empty and a second
  // call does not double it.
  dispose_items();
  if (in_hero_index == -1 || in_scene == -1) return;
  const auto* slots =
      ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_equip_info(in_scene, in_hero_index, true);
  if (!slots) return;
  for (int32_t type : slots->index_list()) {
    if (type < 0) continue;
    // The slot type is part of the object name, so type 2 becomes "item2".
    equipment_item* entry = party_tab_grid::make_from<equipment_item>(item_template_, owner(), "item" + std::to_string(type));
    if (!entry) continue;
    entry->set_info(in_scene, in_hero_index, type, slots->get_inventory_index(type));
    items_.emplace_back(entry);
  }
}

// --- the panel -------------------------------------------------------------------------

void control::awake() {
  // The paths are relative to this object. The other methods check these references before use, so
  // a missing child just leaves its part of the panel out.
  contents_ = ps::find_obj(this, "contents");
  pic_ = ps::find_ref<ns_pic::pic_hero>(this, "contents/pic");
  txt_name_ = ps::find_ref<engine::text>(this, "contents/txt_name");
  equipment_list_ = ps::find_ref<equipment_list>(this, "contents/equipment");
  ps::bind_click<control>(this, "contents/btn_manage", &control::onManageClick);
  ps::bind_click<control>(this, "contents/btn_equip_auto", &control::onEquipAutoClick);
}

bool control::set_info(int32_t in_scene, int32_t in_hero_index) {
  const auto info = in_scene != -1 ? party_tab_grid::owned_hero(in_hero_index) : nullptr;
  // The row is looked up just for an owned hero, so the single test of row below also covers info.
  const auto row = info ? hero_mgr::instance().get_data(in_hero_index) : nullptr;
  if (!row) {
    // A failed call clears the panel instead of leaving the previous hero on show.
    reset();
    return false;
  }
  scene_index_ = in_scene;
  hero_index_ = in_hero_index;
  ps::set_shown(contents_.get(), true);
  if (ns_pic::pic_hero* pic = pic_.get())
    pic->set_info(static_cast<hero_id>(in_hero_index), info->lv(), ns_team::team_enum::MY_TEAM);
  if (engine::text* txt = txt_name_.get()) txt->set_text(hero_mgr::instance().str_name_with_job(row.get()));
  if (equipment_list* row_list = equipment_list_.get()) row_list->set_info(in_scene, in_hero_index);
  party_mgr::instance().dispatch_dark_visible(true);
  return true;
}

// The row's entries are not disposed here; they are hidden along with the contents and replaced by
// the next set_info.
void control::reset() {
  scene_index_ = hero_index_ = -1;
  ps::set_shown(contents_.get(), false);
  party_mgr::instance().dispatch_dark_visible(false);
}

void control::onManageClick() {
  ps::play_click();
  // The hero is looked up again at the click, so the manage popup gets its current info and not
  // one kept since set_info.
  party_tab_grid::notice_if_refused(hero_mgr::instance().show_manage(scene_index_, party_tab_grid::owned_hero(hero_index_).get()));
}

void control::onEquipAutoClick() {
  ps::play_click();
  // Zero or a negative result counts as a refusal and brings up the notice.
  party_tab_grid::notice_if_refused(
      ns_equipment::equipment_mgr::instance().show_equip_auto_confirm(scene_index_, hero_index_) > 0);
}

}  // namespace ns_party::part_equipment
