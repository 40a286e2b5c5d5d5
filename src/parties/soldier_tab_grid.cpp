/*
 * Draws the party set as slots, a hero and its soldier cells in each, and keeps track of the
 * selection. overview_list makes one overview_item per party slot, and that makes one obj_soldier
 * per position. Taps climb the same way through event_click. A tap on a soldier raises the
 * manager's select event, and the selection is drawn when select_soldier() is called with that
 * index. Selection is held at two levels: the list knows its slot, the slot knows its cell.
 */
#include "parties/soldier_tab_grid.h"

#include "engine/ui_rect_transform.h"
#include "frame/logic_enums.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_enum.h"
#include "heroes/soldier_equip_enum.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "parties/party_info_abstract.h"
#include "parties/party_tab_grid.h"
#include "ui/notice_mgr.h"

namespace ns_party::part_soldier {

namespace {

namespace ps = map::stage_select::party_set;
using ns_soldier_equip::soldier_equip_enum;

}  // namespace

// --- one soldier cell -------------------------------------------------------------

void obj_soldier::awake() {
  soldier_area_ = ps::find_obj(this, "soldier_area");
  btn_ = ps::find_obj(this, "btn");
  img_arrow_ = ps::find_ref<engine::image>(this, "img_arrow");
  img_circle_ = ps::find_ref<engine::image>(this, "img_circle");
  ps::bind_click<obj_soldier>(this, "btn", &obj_soldier::onClick);
  // set_info() may come before or after this point. Earlier values were just stored, and the
  // apply() below draws them; later ones are drawn at once.
  did_init_ = true;
  apply();
}

void obj_soldier::on_destroy() {
  event_click.clear();
  dispose_soldier();
}

void obj_soldier::set_info(int32_t in_slot_index, int32_t in_inventory_index, int32_t in_pos_type,
                           int32_t in_soldier_index) {
  slot_index_ = in_slot_index;
  inventory_index_ = in_inventory_index;
  pos_type_ = in_pos_type;
  soldier_index_ = in_soldier_index;
  // Before awake() the child references are still empty, so drawing waits.
  if (did_init_) apply();
}

void obj_soldier::apply() {
  set_active(false);
  // The old figure goes first, so repeated calls do not stack models in the cell. A soldier index
  // of -1 leaves the cell without one.
  dispose_soldier();
  // The figure stands on its cell's foot, as tall as the cell.
  const auto* cell = soldier_area_ ? soldier_area_->get_component<engine::rect_transform>() : nullptr;
  if (soldier_index_ != -1 && cell)
    soldier_ = party_tab_grid::make_soldier_model(soldier_index_, soldier_area_.get(),
                                                  logic::enums::ANCHOR_PRESET::CENTER_BOTTOM, cell->size().y);
  // An empty position offers a soldier: its "+" shows only while no figure stands there.
  if (engine::game_object* label = btn_ ? btn_->find_child("txt") : nullptr) ps::set_shown(label, soldier_index_ == -1);
}

// Hides the arrow whichever value is passed, so a caller that wants the arrow must show it after
// this call.
void obj_soldier::set_active(bool in_is_active) {
  ps::set_shown(img_circle_.get(), in_is_active);
  set_visible_arrow(false);
  ps::set_shown(btn_.get(), true);
}

void obj_soldier::set_visible_arrow(bool in_is_visible) { ps::set_shown(img_arrow_.get(), in_is_visible); }

void obj_soldier::onClick() {
  // Without a subscriber the tap is dropped, along with whatever tap() does to the figure.
  if (!event_click.empty()) party_tab_grid::tap(event_click, this, soldier_.get());
}

void obj_soldier::dispose_soldier() {
  party_tab_grid::dispose_model(soldier_.get());
  soldier_ = nullptr;
}

// --- one party slot ------------------------------------------------------------------

void overview_item::awake() {
  hero_area_ = ps::find_obj(this, "hero_area");
  soldier_area_ = ps::find_obj(this, "soldier_area");
  btn_select_ = ps::find_obj(this, "btn_select");
  ps::bind_click<overview_item>(this, "btn_select", &overview_item::onClick);
  ps::set_shown(btn_select_.get(), true);
}

void overview_item::on_destroy() {
  event_click.clear();
  party_tab_grid::dispose_model(hero_.get());
  hero_ = nullptr;
  dispose_soldiers();
}

void overview_item::set_info(int32_t in_scene, int32_t in_hero_index) {
  scene_index_ = in_scene;
  hero_index_ = in_hero_index;
  // The previous hero model is removed even when the slot becomes empty (-1).
  party_tab_grid::dispose_model(hero_.get());
  hero_ = nullptr;
  if (hero_index_ != -1) hero_ = party_tab_grid::make_hero_model(hero_index_, hero_area_.get());
  make_soldiers();
}

void overview_item::make_soldiers() {
  dispose_soldiers();
  const auto* slots =
      ns_soldier_equip::soldier_equip_info_mgr_my::instance().get_equip_info(scene_index_, hero_index_, true);
  // Without equipment info the slot is left with no cells, the old ones being gone already.
  if (!slots) return;
  const auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  for (int32_t pos = 0; pos < soldier_equip_enum::END; ++pos) {
    // Position and slot are separate numbers. If slot 3 holds the soldier standing at position 5,
    // the cell "pos5" gets slot 3 and position 5.
    const int32_t slot = slots->get_slot_index_using_pos_type(static_cast<soldier_equip_enum::pos_type>(pos));
    const int32_t inventory = slot >= 0 ? slots->get_inventory_index(slot) : -1;
    const auto soldier = inventory >= 0 ? soldiers.get_item(inventory) : nullptr;
    obj_soldier* cell =
        party_tab_grid::make_from<obj_soldier>(soldier_template_, soldier_area_.get(), "pos" + std::to_string(pos));
    if (!cell) continue;
    // An empty position gets -1 for slot, inventory and soldier; its position is still kept,
    // because a tap on it hands that to the replace popup.
    cell->set_info(inventory >= 0 ? slot : -1, inventory, pos, soldier ? soldier->soldier_index() : -1);
    party_tab_grid::place_soldier_cell(*cell->owner(), pos);
    cell->event_click.subscribe(this, &overview_item::onSoldierClick);
    soldier_items_.emplace_back(cell);
  }
}

void overview_item::dispose_soldiers() {
  party_tab_grid::dispose_all(soldier_items_);
  // It referred to one of the cells just disposed of.
  select_item_ = nullptr;
}

// Searches by position instead of indexing, because a cell that could not be made is left out of
// the list.
obj_soldier* overview_item::get_soldier(int32_t in_pos_type) const {
  for (const auto& cell : soldier_items_)
    if (cell && cell->pos_type() == in_pos_type) return cell.get();
  return nullptr;
}

// Hides the slot's own select button and lights the circles of its cells. With false, select_item_
// is left for the caller to replace.
void overview_item::select(bool in_unselect_current) {
  ps::set_shown(btn_select_.get(), false);
  for (const auto& cell : soldier_items_)
    if (cell) cell->set_active(true);
  if (in_unselect_current) unselect_soldier();
}

void overview_item::unselect() {
  ps::set_shown(btn_select_.get(), true);
  for (const auto& cell : soldier_items_)
    if (cell) cell->set_active(false);
  unselect_soldier();
}

void overview_item::unselect_soldier() {
  if (obj_soldier* cell = select_item_.get()) cell->set_visible_arrow(false);
  select_item_ = nullptr;
}

bool overview_item::select_soldier(int32_t in_inventory_index) {
  obj_soldier* found = nullptr;
  for (const auto& cell : soldier_items_)
    if (cell && cell->inventory_index() == in_inventory_index) {
      found = cell.get();
      break;
    }
  if (!found) return false;
  // Must come before the arrow is shown: select() calls set_active() on the cells, which hides
  // their arrows.
  select(false);
  unselect_soldier();
  found->set_visible_arrow(true);
  select_item_ = found;
  return true;
}

void overview_item::onClick() {
  party_tab_grid::tap(event_click, this, hero_.get());
}

// Gives the lowest slot that is both unlocked and empty, or -1. With slots 0 and 1 taken, 2 locked
// and 3 open and empty, the answer is 3.
int32_t overview_item::find_free_slot() const {
  const auto hero = party_tab_grid::owned_hero(hero_index_);
  if (!hero) return -1;
  const auto& heroes = ns_unit::hero::hero_mgr::instance();
  const auto& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  for (int32_t slot = 0; slot < soldier_equip_enum::MAX_SLOT_COUNT; ++slot)
    if (heroes.is_soldier_slot_unlock(hero.get(), slot) && slots.get_inventory_index(scene_index_, hero_index_, slot) < 0)
      return slot;
  return -1;
}

void overview_item::onSoldierClick(obj_soldier* in_obj) {
  if (!in_obj) return;
  const auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  if (in_obj->inventory_index() < 0) {
    // The tapped position says where the soldier will stand, but a free slot is still needed to
    // hold it; without one the player gets a notice and no popup.
    const int32_t slot = find_free_slot();
    if (slot < 0) {
      ns_notice::notice_mgr::instance().show_error_notice("SOLDIER_EQUIP_FAIL_MAX");
      return;
    }
    party_tab_grid::notice_if_refused(
        soldiers.show_replace(scene_index_, hero_index_, slot, in_obj->pos_type(), REPLACE_TYPE_REPLACE));
  }
  soldiers.dispatch_select(in_obj->inventory_index());
}

// --- the grid -------------------------------------------------------------------------

void overview_list::dispose_items() {
  party_tab_grid::dispose_all(items_);
  // The selected item was among those disposed of, so the next selection starts with nothing to
  // unselect.
  select_item_ = nullptr;
}

void overview_list::make_items(int32_t in_scene, int32_t in_stage, int32_t in_set) {
  dispose_items();
  const party_info_abstract* info = party_tab_grid::get_party_info(in_scene, in_stage, in_set);
  if (!info) return;
  for (int32_t slot : info->party_index_list()) {
    auto* item = party_tab_grid::make_slot_item<overview_item>(item_template_, owner(), slot);
    if (!item) continue;
    // Must precede set_info(), which builds the soldier cells from this template.
    item->set_soldier_template(soldier_template_);
    item->set_info(in_scene, info->get_party_hero_index(slot));
    item->event_click.subscribe(this, &overview_list::onItemClick);
    items_.emplace_back(item);
  }
}

overview_item* overview_list::get_item(int32_t in_slot) const {
  if (in_slot < 0 || in_slot >= static_cast<int32_t>(items_.size())) return nullptr;
  return items_[static_cast<size_t>(in_slot)].get();
}

// The first slot holding a hero, or -1 for a set without heroes.
int32_t overview_list::default_slot_index() const {
  for (size_t slot = 0; slot < items_.size(); ++slot)
    if (items_[slot] && items_[slot]->hero_index() != -1) return static_cast<int32_t>(slot);
  return -1;
}

// Unselects the previous slot and remembers the new one. in_item must not be null when
// in_unselect_current is true, which the callers check beforehand.
void overview_list::take_selection(overview_item* in_item, bool in_unselect_current) {
  if (in_item != select_item_.get()) {
    if (overview_item* old = select_item_.get()) old->unselect();
    select_item_ = in_item;
  }
  if (in_unselect_current) in_item->select(true);
}

bool overview_list::select_item(int32_t in_slot) {
  overview_item* item = get_item(in_slot);
  if (!item) return false;
  // Selecting the current slot again succeeds without redrawing, so a soldier's arrow in it
  // survives.
  if (item != select_item_.get()) take_selection(item, true);
  return true;
}

void overview_list::onItemClick(overview_item* in_item) {
  if (!in_item) return;
  if (in_item != select_item_.get()) take_selection(in_item, true);
  // Tells listeners that no soldier is selected now; the soldier tab empties its panel on this.
  ns_unit::soldier::soldier_mgr::instance().dispatch_select(-1);
}

bool overview_list::select_soldier(int32_t in_inventory_index) {
  // Empty cells carry inventory index -1, so a negative value let through would match the first
  // empty position and mark it as selected.
  if (in_inventory_index < 0) return false;
  for (const auto& item : items_) {
    // The call is a test and an action in one: the slot that owns the soldier has already lit
    // itself and set the arrow when it answers true.
    if (!item || !item->select_soldier(in_inventory_index)) continue;
    // Passes false because select(true) would hide the arrow just set; what remains is to unselect
    // the old slot.
    take_selection(item.get(), false);
    return true;
  }
  return false;
}

}  // namespace ns_party::part_soldier
