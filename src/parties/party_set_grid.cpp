/*
 * Draws the party grid and the joker row from the party store and turns clicks on their slots into
 * party manager events. A refresh discards the old slot items, makes new ones for the slots of the
 * set and fills in the heroes found. Placing takes two steps: an equip select event puts a list in
 * EQUIP and shows arrows on possible targets, and the next click on a slot asks for the placement.
 * The lists do not change party data themselves; a placement shows up when the item refresh event
 * comes back, which also clears the pick.
 */
#include "parties/party_set_grid.h"

#include "engine/templates.h"
#include "frame/time_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "parties/party_info.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/tutorial_mgr.h"

namespace map::stage_select::party_set {

namespace {

using equip_type = ns_party::party_enum::equip_type;
using hero_id = ns_unit::hero::hero_enum::index;

ns_party::party_mgr& party() { return ns_party::party_mgr::instance(); }

// Tests the index before the cast, so the -1 of an empty slot does not reach the hero lookup. Null
// means that there is no such hero to show.
std::shared_ptr<ns_unit::hero::hero_info> my_hero(int32_t in_hero_index) {
  if (in_hero_index < 0) return nullptr;
  return ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<hero_id>(in_hero_index));
}

}  // namespace

// --- one slot ---------------------------------------------------------------------

void slot_item_abstract::awake() {
  pic_ = find_ref<ns_pic::pic_hero>(this, "pic");
  btn_unequip_ = find_ref<engine::button>(this, "btn_unequip");
  img_arrow_ = find_ref<engine::image>(this, "img_arrow");
  txt_injury_cooltime_ = find_ref<engine::text>(this, "txt_injury_cooltime");
  symbol_new_ = find_ref<engine::image>(this, "symbol_new");
}

engine::game_object* slot_item_abstract::btn_unequip() const { return btn_unequip_ ? btn_unequip_->owner() : nullptr; }
engine::game_object* slot_item_abstract::img_arrow() const { return img_arrow_ ? img_arrow_->owner() : nullptr; }

// Fails without touching the item when the hero is not found, so the slot keeps what it showed;
// after a reset that is an empty slot. The injury text is left alone unless in_use_injury is set.
bool slot_item_abstract::set_info(int32_t in_hero_index, bool in_use_injury, bool in_is_enable_unequip) {
  const auto info = my_hero(in_hero_index);
  if (!info) return false;
  hero_index_ = in_hero_index;
  is_enable_unequip_ = in_is_enable_unequip;
  if (ns_pic::pic_hero* pic = pic_.get())
    pic->set_info(static_cast<hero_id>(in_hero_index), info->lv(), ns_team::team_enum::MY_TEAM);
  set_shown(symbol_new_.get(), info->is_new());
  if (in_use_injury) refresh_injury_cooltime();
  return true;
}

// Puts the item back to an empty slot, marked by hero index -1. init_items calls it on new items,
// so set_info is needed only for the occupied ones.
void slot_item_abstract::reset() {
  hero_index_ = -1;
  if (ns_pic::pic_hero* pic = pic_.get()) pic->reset();
  set_shown(txt_injury_cooltime_.get(), false);
  set_shown(symbol_new_.get(), false);
  unselect();
}

void slot_item_abstract::select() {
  set_visible_unequip(is_enable_unequip_);
  set_visible_arrow(false);
}

void slot_item_abstract::unselect() {
  set_visible_unequip(false);
  set_visible_arrow(false);
}

void slot_item_abstract::set_visible_arrow(bool in_is_visible) { set_shown(img_arrow_.get(), in_is_visible); }
void slot_item_abstract::set_visible_unequip(bool in_is_visible) { set_shown(btn_unequip_.get(), in_is_visible); }

// An empty slot finds no hero and counts as 0 seconds, which hides the text. A new time is written
// before the text is shown, so an old one does not appear.
void slot_item_abstract::refresh_injury_cooltime() {
  engine::text* txt = txt_injury_cooltime_.get();
  if (!txt) return;
  const auto info = my_hero(hero_index_);
  const int32_t seconds = info ? info->injury_cooltime() : 0;
  if (seconds > 0) txt->set_text(ns_time::time_mgr::instance().time_to_str_num(seconds));
  set_shown(txt, seconds > 0);
}

void party_item::awake() {
  slot_item_abstract::awake();
  bind_click<party_item>(this, "", &party_item::onClick);
  bind_click<party_item>(this, "btn_unequip", &party_item::onUnequipClick);
}

void party_item::onClick() {
  play_click();
  event_click.dispatch(this);
}

// The grid's item raises the party event itself, with hero -1 to empty the slot; a joker item only
// tells its list, which decides.
void party_item::onUnequipClick() {
  play_click();
  party().dispatch_party_set(slot_index(), -1);
}

void joker_item::awake() {
  slot_item_abstract::awake();
  btn_cancel_ = find_ref<engine::button>(this, "btn_cancel");
  // Nothing in awake calls unselect, so the cancel button has to be hidden here.
  set_shown(btn_cancel_.get(), false);
  bind_click<joker_item>(this, "", &joker_item::onClick);
  bind_click<joker_item>(this, "btn_unequip", &joker_item::onUnequipClick);
  bind_click<joker_item>(this, "btn_cancel", &joker_item::onCancelClick);
}

void joker_item::select() {
  slot_item_abstract::select();
  set_shown(btn_cancel_.get(), true);
}

void joker_item::unselect() {
  slot_item_abstract::unselect();
  set_shown(btn_cancel_.get(), false);
}

engine::game_object* joker_item::btn_cancel() const { return btn_cancel_ ? btn_cancel_->owner() : nullptr; }

void joker_item::onClick() {
  play_click();
  event_click.dispatch(this);
}

void joker_item::onUnequipClick() {
  play_click();
  event_unequip_click.dispatch(this);
}

void joker_item::onCancelClick() {
  play_click();
  event_cancel_click.dispatch(this);
}

// --- the shared list ----------------------------------------------------------------

template <class Item>
int slot_list_abstract<Item>::init_items(int32_t in_count) {
  // Items are rebuilt on each call, so a raw pointer to an item must not be kept across a refresh.
  // For 9 slots the new items get slot indexes 0 to 8.
  for (const auto& item : items_) discard(item ? item->owner() : nullptr);
  items_.clear();
  // The selected item was one of those just discarded.
  select_item_ = nullptr;
  // The list has been emptied by now, so a count below 1 or a missing template leaves it empty and
  // returns 0.
  if (in_count < 1 || item_template_.empty() || !engine::has_template(item_template_)) return 0;
  for (int32_t i = 0; i < in_count; ++i) {
    engine::game_object* obj = engine::instantiate(item_template_, owner());
    Item* item = obj ? obj->get_component<Item>() : nullptr;
    if (!item) {
      discard(obj);
      continue;
    }
    obj->set_name(item_name(i));
    item->set_slot_index(i);
    item->reset();
    hook(item);
    items_.emplace_back(item);
  }
  return 1;
}

template <class Item>
bool slot_list_abstract<Item>::set_info(int32_t in_position, int32_t in_hero_index) {
  Item* item = get_item(in_position);
  return item && item->set_info(in_hero_index, use_injury_, true);
}

template <class Item>
Item* slot_list_abstract<Item>::get_item(int32_t in_position) const {
  if (in_position < 0 || in_position >= item_count()) return nullptr;
  return items_[static_cast<size_t>(in_position)].get();
}

// Empty items hold -1, so a search for -1 would return the first empty slot; it answers null
// instead.
template <class Item>
Item* slot_list_abstract<Item>::get_item_by_hero(int32_t in_hero_index) const {
  if (in_hero_index == -1) return nullptr;
  for (const auto& item : items_)
    if (item && item->hero_index() == in_hero_index) return item.get();
  return nullptr;
}

template <class Item>
void slot_list_abstract<Item>::reset() {
  for (const auto& item : items_)
    if (item) item->reset();
}

template <class Item>
void slot_list_abstract<Item>::dispose() {
  ComponentCustomCallback::dispose();
  for (const auto& item : items_) discard(item ? item->owner() : nullptr);
  items_.clear();
}

template <class Item>
int slot_list_abstract<Item>::refresh_from_store(int32_t in_scene, int32_t in_set, bool in_is_party) {
  return refresh_from_party(ns_party::party_info_mgr_my::instance().get_party_info(in_scene, in_set), in_is_party);
}

// A null info or a set without slots returns 0 before init_items runs, so the items already shown
// stay. Otherwise only slots with a hero are filled after the rebuild: 9 slots with 7 owned heroes
// give 9 items, 2 of them empty.
template <class Item>
int slot_list_abstract<Item>::refresh_from_party(const ns_party::party_info_abstract* in_info, bool in_is_party) {
  if (!in_info) return 0;
  const auto& slots = in_is_party ? in_info->party_index_list() : in_info->joker_index_list();
  if (slots.empty() || !init_items(static_cast<int32_t>(slots.size()))) return 0;
  for (int32_t p = 0; p < static_cast<int32_t>(slots.size()); ++p) {
    const int32_t hero = in_is_party ? in_info->get_party_hero_index(p) : in_info->get_joker_hero_index(p);
    if (hero != -1) set_info(p, hero);  // not owned: set_info leaves the slot empty
  }
  return 1;
}

template <class Item>
void slot_list_abstract<Item>::unselect_selected() {
  if (Item* item = select_item_.get()) item->unselect();
  select_item_ = nullptr;
}

template <class Item>
void slot_list_abstract<Item>::hide_marks() {
  for (const auto& item : items_)
    if (item) item->unselect();
}

// hide_marks is needed as well as unselect_selected, since the arrows stand on items that were not
// selected.
template <class Item>
void slot_list_abstract<Item>::clear_pick() {
  hero_index_for_equip_ = -1;
  current_state_ = NONE;
  unselect_selected();
  hide_marks();
}

template <class Item>
void slot_list_abstract<Item>::onInjuryCooltimeRefresh(hero_id in_hero) {
  if (!use_injury_ || !is_live(this)) return;
  // hero_id::NONE stands for all heroes here; with another value only the item of that hero is
  // redrawn.
  for (const auto& item : items_)
    if (item && (in_hero == hero_id::NONE || item->hero_index() == in_hero)) item->refresh_injury_cooltime();
}

template <class Item>
void slot_list_abstract<Item>::onHeroRefresh(hero_id in_hero) {
  // Redraws the item in place, without rebuilding the list; a hero that is not in the list is
  // ignored.
  if (Item* item = get_item_by_hero(in_hero)) item->set_info(in_hero, use_injury_, true);
}

// The member templates are defined in this source file, so both item types have to be instantiated
// here for other sources to link against them.
template class slot_list_abstract<party_item>;
template class slot_list_abstract<joker_item>;

// --- the grid -------------------------------------------------------------------

void party_list_abstract::awake() {
  // init goes first, since add_event reads use_injury_ to decide which events to listen to.
  init();
  add_event();
}

bool party_list_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_party::party_mgr& p = party();
  listen(p.event_party_equip_select, this, &party_list_abstract::onEquipSelect);
  listen(p.event_party_equip_cancel, this, &party_list_abstract::onEquipCancel);
  listen(p.event_party_item_refresh, this, &party_list_abstract::onRefresh);
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  listen(heroes.event_refresh, this, &party_list_abstract::onHeroRefresh);
  if (use_injury_) listen(heroes.event_injury_cooltime_refresh, this, &party_list_abstract::onInjuryCooltimeRefresh);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &party_list_abstract::onTutoStateChange);
  return true;
}

bool party_list_abstract::remove_event() { return ComponentCustomCallback::remove_event(); }

void party_list_abstract::hook(party_item* in_item) {
  in_item->event_click.subscribe(this, &party_list_abstract::onItemClick);
}

int party_list_abstract::refresh(int32_t in_scene, int32_t in_set) {
  return refresh_grid(ns_party::party_info_mgr_my::instance().get_party_info(in_scene, in_set));
}

int party_list_abstract::refresh_grid(const ns_party::party_info_abstract* in_info) {
  if (!refresh_from_party(in_info, true)) return 0;
  // Kept from the refresh so that set_state_equip can judge empty slots without asking the store
  // again.
  is_full_ = in_info->is_party_full();
  return 1;
}

void party_list_abstract::onRefresh(int32_t in_scene, int32_t in_set, bool in_is_force) {
  if (!in_is_force && is_party_load_or_manage_shown()) return;
  refresh(in_scene, in_set);
  clear_pick();
}

void party_list_abstract::onEquipSelect(int32_t in_hero_index, equip_type) {
  // -1 is refused because empty items hold it and would pass for the picked hero in
  // set_state_equip.
  if (is_party_load_or_manage_shown() || in_hero_index == -1) return;
  hero_index_for_equip_ = in_hero_index;
  current_state_ = EQUIP;
  unselect_selected();
  set_state_equip();
}

void party_list_abstract::onEquipCancel() {
  if (is_party_load_or_manage_shown()) return;
  clear_pick();
}

// Sets the pick directly, without the popup test that onEquipSelect makes; a state other than
// EQUIP drops it.
void party_list_abstract::set_state(state in_state, int32_t in_hero_index) {
  if (in_state != EQUIP) {
    clear_pick();
    return;
  }
  hero_index_for_equip_ = in_hero_index;
  current_state_ = EQUIP;
  set_state_equip();
}

// Marks where the picked hero can go. In a full grid a hero from outside can only replace someone,
// so empty slots get no arrow: with 7 of 7 heroes on 9 slots, a new hero gets 7 arrows, while one
// already in the grid is selected and gets arrows on the 8 other slots.
void party_list_abstract::set_state_equip() {
  const bool picked_in_grid = get_item_by_hero(hero_index_for_equip_) != nullptr;
  for (const auto& ref : items_) {
    party_item* item = ref.get();
    if (!item) continue;
    if (item->hero_index() == hero_index_for_equip_) {
      item->select();
      select_item_ = item;
    } else if (!picked_in_grid && is_full_ && item->is_empty()) {
      item->unselect();
    } else {
      item->set_visible_arrow(true);
      item->set_visible_unequip(false);
    }
  }
}

void party_list_abstract::onItemClick(party_item* in_item) {
  if (!in_item) return;
  // A second click on the picked item drops the pick. This test has to precede the EQUIP branch,
  // which would send the hero to its own slot.
  if (in_item == select_item_.get()) {
    party().dispatch_party_equip_cancel();
    return;
  }
  if (current_state_ == EQUIP) {
    if (hero_index_for_equip_ == -1) return;
    party().dispatch_party_set(in_item->slot_index(), hero_index_for_equip_);
    tutorial_next_if_playing(ns_tutorial::tutorial_enum::STAGE_FIRST);
    return;
  }
  if (in_item->is_empty()) return;
  // The hero is read before the events go out, so the select does not depend on what the cancel's
  // listeners do to the item. The cancel clears older picks first; the select then comes back
  // through onEquipSelect, which marks this item.
  const int32_t hero = in_item->hero_index();
  party().dispatch_party_equip_cancel();
  party().dispatch_party_equip_select(hero, equip_type::FROM_PARTY);
}

void party_list_abstract::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra) {
  if (in_state != ns_tutorial::tutorial_enum::state::FIND_HERO_EQUIP_BTN || !is_live(this)) return;
  // The pointer form of any_cast gives null when the extra value is not an int32_t, where the
  // reference form would throw.
  const int32_t* position = std::any_cast<int32_t>(&in_extra);
  tutorial_point_or_end(position ? get_item(*position) : nullptr, 10.0f);
}

// --- the joker row -----------------------------------------------------------------

void joker_list_abstract::awake() {
  init();
  add_event();
}

bool joker_list_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_party::party_mgr& p = party();
  listen(p.event_party_equip_select, this, &joker_list_abstract::onEquipSelect);
  listen(p.event_party_equip_cancel, this, &joker_list_abstract::onEquipCancel);
  listen(p.event_party_item_refresh, this, &joker_list_abstract::onRefresh);
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  listen(heroes.event_refresh, this, &joker_list_abstract::onHeroRefresh);
  if (use_injury_) listen(heroes.event_injury_cooltime_refresh, this, &joker_list_abstract::onInjuryCooltimeRefresh);
  return true;
}

bool joker_list_abstract::remove_event() { return ComponentCustomCallback::remove_event(); }

void joker_list_abstract::hook(joker_item* in_item) {
  in_item->event_click.subscribe(this, &joker_list_abstract::onItemClick);
  in_item->event_unequip_click.subscribe(this, &joker_list_abstract::onItemUnequipClick);
  in_item->event_cancel_click.subscribe(this, &joker_list_abstract::onItemCancelClick);
}

int joker_list_abstract::refresh(int32_t in_scene, int32_t in_set) { return refresh_from_store(in_scene, in_set, false); }

void joker_list_abstract::onRefresh(int32_t in_scene, int32_t in_set, bool in_is_force) {
  if (!in_is_force && is_party_load_or_manage_shown()) return;
  refresh(in_scene, in_set);
  clear_pick();
}

void joker_list_abstract::onEquipSelect(int32_t in_hero_index, equip_type) {
  if (is_party_load_or_manage_shown()) return;
  hero_index_for_equip_ = in_hero_index;
  current_state_ = EQUIP;
  unselect_selected();
  // Joker slots get an arrow whether empty or not; the grid's test for a full party is not made
  // here.
  for (const auto& item : items_) {
    if (!item) continue;
    item->set_visible_arrow(true);
    item->set_visible_unequip(false);
  }
}

void joker_list_abstract::onEquipCancel() {
  if (is_party_load_or_manage_shown()) return;
  clear_pick();
}

void joker_list_abstract::onItemClick(joker_item* in_item) {
  if (!in_item) return;
  if (in_item == select_item_.get()) {
    party().dispatch_party_equip_cancel();
    return;
  }
  if (current_state_ == EQUIP) {
    if (hero_index_for_equip_ != -1) party().dispatch_joker_set(in_item->slot_index(), hero_index_for_equip_);
    return;
  }
  if (in_item->is_empty()) return;
  unselect_selected();
  party().dispatch_party_equip_cancel();
  party().dispatch_party_equip_select(in_item->hero_index(), equip_type::FROM_JOKER);
  // Has to follow the dispatch: onEquipSelect has just put arrows on the joker items and forgotten
  // the selection, and select swaps this item's arrow for the unequip and cancel buttons.
  in_item->select();
  select_item_ = in_item;
}

void joker_list_abstract::onItemUnequipClick(joker_item* in_item) {
  if (!in_item || current_state_ != EQUIP) return;
  party().dispatch_joker_set(in_item->slot_index(), -1);
}

// The cancel goes through the manager, so the grid drops its pick too, not only this row.
void joker_list_abstract::onItemCancelClick(joker_item*) { party().dispatch_party_equip_cancel(); }

}  // namespace map::stage_select::party_set
