/*
 * Fills a grid of party slots, each with a hero model and one small picture per equipment slot,
 * and turns taps into hero selections. The list makes its items from the party set, an item makes
 * its pictures from the hero's wear record in the scene, and a picture asks the player's store
 * whether its inventory index is a known item. Taps on items and pictures both end in hero_mgr's
 * select dispatch, after which a picture also asks for the replace popup. Template paths must be
 * set before the build, because pictures are made while an item is being filled.
 */
#include "parties/equipment_tab_grid.h"

#include "frame/shared_enums.h"
#include "heroes/hero_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/party_info_abstract.h"
#include "parties/party_tab_grid.h"

namespace ns_party::part_equipment {

namespace {

namespace ps = map::stage_select::party_set;
using hero_id = ns_unit::hero::hero_enum::index;

}  // namespace

// --- one equipment slot -----------------------------------------------------------------

void equipment_slot_view::awake() { ps::bind_click<equipment_slot_view>(this, "", &equipment_slot_view::onClick); }

ns_pic::pic_equipment* equipment_slot_view::pic() {
  // A failed lookup leaves pic_ null, so the next call searches again.
  if (!pic_) pic_ = ps::find_ref<ns_pic::pic_equipment>(this, "pic");
  return pic_.get();
}

bool equipment_slot_view::has_item() const {
  // The range test keeps -1, the value of a slot not yet filled, away from the store.
  return inventory_index_ >= 0 &&
         ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(inventory_index_) != nullptr;
}

void equipment_slot_view::set_info(int32_t in_scene, int32_t in_hero_index, int32_t in_type,
                                   int32_t in_inventory_index) {
  scene_index_ = in_scene;
  hero_index_ = in_hero_index;
  equipment_type_ = in_type;
  inventory_index_ = in_inventory_index;
  // The portrait is looked up after the four fields are stored: has_item reads the index, and
  // later clicks need the fields even when no portrait is found.
  ns_pic::pic_equipment* portrait = pic();
  if (!portrait) return;
  if (has_item())
    portrait->set_info(inventory_index_, ns_team::team_enum::MY_TEAM, scene_index_);
  else
    portrait->reset();
}

void equipment_slot_view::show_replace() const {
  party_tab_grid::notice_if_refused(
      ns_equipment::equipment_mgr::instance().show_replace(scene_index_, hero_index_, equipment_type_) > 0);
}

void obj_equipment::set_info(int32_t in_scene, int32_t in_hero_index, int32_t in_type, int32_t in_inventory_index) {
  equipment_slot_view::set_info(in_scene, in_hero_index, in_type, in_inventory_index);
  set_symbol();
}

void obj_equipment::set_symbol() {
  // A type still at -1 means set_info has not run yet, which can happen when start comes first; a
  // worn item keeps its own picture.
  if (equipment_type() < 0 || has_item()) return;
  if (ns_pic::pic_equipment* portrait = pic())
    portrait->set_symbol_type(equipment_type(), ns_equipment::equipment_mgr::instance().get_weapon_sub_type(hero_index()));
}

void obj_equipment::onClick() {
  ps::play_click();
  ns_unit::hero::hero_mgr::instance().dispatch_select(static_cast<hero_id>(hero_index()));
  show_replace();
}

// --- one party slot ---------------------------------------------------------------------

void overview_item::awake() {
  ps::bind_click<overview_item>(this, "", &overview_item::onClick);
  ps::set_shown(img_arrow(), false);
}

void overview_item::on_destroy() {
  event_click.clear();
  party_tab_grid::dispose_model(hero_.get());
  hero_ = nullptr;
  dispose_equipment();
}

engine::game_object* overview_item::img_arrow() { return ps::find_obj(this, "img_arrow"); }

void overview_item::set_info(int32_t in_scene, int32_t in_slot, int32_t in_hero_index) {
  scene_index_ = in_scene;
  slot_index_ = in_slot;
  hero_index_ = in_hero_index;
  // The former model goes first, so filling the same item again does not stack two heroes under
  // hero_area.
  party_tab_grid::dispose_model(hero_.get());
  hero_ = nullptr;
  if (hero_index_ != -1) hero_ = party_tab_grid::make_hero_model(hero_index_, ps::find_obj(this, "hero_area"));
  party_tab_grid::show_slot_ground(owner(), hero_index_ != -1);
  ps::set_shown(img_arrow(), false);
  make_equipment();
}

void overview_item::make_equipment() {
  // Disposing before the -1 test means that an item emptied of its hero also loses that hero's
  // pictures.
  dispose_equipment();
  if (hero_index_ == -1 || scene_index_ == -1) return;
  // Passing true gets a record even for a hero with nothing loaded for the scene, so such a hero
  // still shows a symbol per slot.
  const auto* slots =
      ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_equip_info(scene_index_, hero_index_, true);
  if (!slots) return;
  engine::game_object* area = ps::find_obj(this, "equipment_area");
  for (int32_t type : slots->index_list()) {
    if (type < 0) continue;
    obj_equipment* picture =
        party_tab_grid::make_from<obj_equipment>(equipment_template_, area, "equipment" + std::to_string(type));
    if (!picture) continue;
    picture->set_info(scene_index_, hero_index_, type, slots->get_inventory_index(type));
    equipment_items_.emplace_back(picture);
  }
}

void overview_item::dispose_equipment() {
  party_tab_grid::dispose_all(equipment_items_);
}

void overview_item::onClick() {
  if (!event_click.empty()) party_tab_grid::tap(event_click, this, hero_.get());
}

// --- the grid ------------------------------------------------------------------------------

void overview_list::dispose_items() {
  party_tab_grid::dispose_all(items_);
}

void overview_list::make_items(int32_t in_scene, int32_t in_stage, int32_t in_set) {
  // Cleared before the items go, so selected() does not name a disposed item, also when the party
  // set is not found.
  select_item_ = nullptr;
  dispose_items();
  const party_info_abstract* info = party_tab_grid::get_party_info(in_scene, in_stage, in_set);
  if (!info) return;
  for (int32_t slot : info->party_index_list()) {
    auto* item = party_tab_grid::make_slot_item<overview_item>(item_template_, owner(), slot);
    if (!item) continue;
    // Must come before set_info, which makes the pictures from this path at once.
    item->set_equipment_template(equipment_template_);
    item->set_info(in_scene, slot, info->get_party_hero_index(slot));
    item->event_click.subscribe(this, &overview_list::onItemClick);
    items_.emplace_back(item);
  }
}

// Searches by slot number, not by position: make_items leaves out a slot whose item could not be
// made, and later positions then shift.
overview_item* overview_list::get_item(int32_t in_slot) const {
  for (const auto& item : items_)
    if (item && item->slot_index() == in_slot) return item.get();
  return nullptr;
}

void overview_list::select_item(int32_t in_hero_index) {
  // Without this test -1 would match the first empty item. A hero who is not in the grid leaves
  // the earlier selection as it was.
  if (in_hero_index == -1) return;
  for (const auto& item : items_)
    if (item && item->hero_index() == in_hero_index) {
      select_item_ = item.get();
      return;
    }
}

void overview_list::onItemClick(overview_item* in_item) {
  if (!in_item) return;
  if (in_item != select_item_.get()) select_item_ = in_item;
  // An empty item sends -1, which empties the panel.
  ns_unit::hero::hero_mgr::instance().dispatch_select(static_cast<hero_id>(in_item->hero_index()));
}

}  // namespace ns_party::part_equipment
