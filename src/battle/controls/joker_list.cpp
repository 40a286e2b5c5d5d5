/*
 * Keeps one selected joker item and turns taps into joker-change events for the battle. A tap
 * passes can_pick(), then goes out through battle_mgr as a select or a cancel; the outcome comes
 * back as onChangeCancel or onChangeSucc, which tidy up the items and hide the shared click
 * background. The selection lives in select_item_, and the handlers test it so that a cancel
 * arriving twice does no harm. Items are found by slot when filling and by hero index when a
 * change succeeds.
 */
#include "battle/controls/joker_list.h"

#include "battle/controls/control_helpers.h"
#include "battle/sides/team_base.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "parties/party_info_mgr.h"

namespace ns_scene_ingame {

namespace {

// Null when there is no team of mine or it is not a team_base, so callers test the result.
const ns_team::team_base* my_side() {
  return dynamic_cast<const ns_team::team_base*>(battle_mgr::instance().my_team());
}

std::shared_ptr<ns_unit::hero::hero_info> owned_hero(int32_t in_hero_index) {
  using hero_enum = ns_unit::hero::hero_enum;
  return ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<hero_enum::index>(in_hero_index));
}

}  // namespace

// The items are reset before the events are connected, so no handler meets an item that was not
// set up.
void joker_list::awake() {
  init();
  add_event();
}

void joker_list::init() { reset_items(); }

bool joker_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  battle_mgr& battle = battle_mgr::instance();
  listen(ns_unit::hero::hero_mgr::instance().event_ingame_refresh, this, &joker_list::refresh);
  listen(battle.event_joker_change_cancel, this, &joker_list::onChangeCancel);
  listen(battle.event_joker_change_succ, this, &joker_list::onChangeSucc);
  listen(game_event_mgr::instance().event_click_bg_click, this, &joker_list::onClickBgClick);
  return true;
}

void joker_list::reset_items() {
  for (const engine::ref<joker_item>& entry : items_) {
    joker_item* item = entry.get();
    if (item == nullptr) continue;
    item->reset();
    // The click action holds refs and looks both up at tap time, so a tap does nothing once the
    // bar or the item is gone.
    item->add_click_listener([list = engine::ref<joker_list>(this), ref = entry] {
      joker_list* bar = list.get();
      if (joker_item* tapped = ref.get(); bar != nullptr && tapped != nullptr) bar->onItemClick(tapped);
    });
  }
}

void joker_list::refresh() {
  // Clearing first is what leaves a slot empty when the loop below skips it, and every early
  // return leaves the whole bar empty.
  reset_items();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return;
  const int32_t scene = scenes->current_battle_scene_index_for_party();
  const auto& parties = ns_party::party_info_mgr_my::instance();
  const auto* set = parties.get_party_info(scene, parties.get_current_set_index(scene));
  if (set == nullptr) return;
  const bool use_injury = scenes->is_use_injury_scene(scene);
  for (const int32_t slot : set->joker_index_list()) {
    joker_item* item = get_item_using_slot(slot);
    const auto hero = item != nullptr ? owned_hero(set->get_joker_hero_index(slot)) : nullptr;
    // A null hero covers both a slot without an item and a joker that is not found.
    if (hero == nullptr || (use_injury && hero->is_injury())) continue;
    item->set_info(*hero);
  }
}

// Asked at each tap, so a pause or automatic joker control blocks picking without any change to
// the items.
bool joker_list::can_pick() {
  const game_info_mgr& info = game_info_mgr::instance();
  if (info.is_joker_control_auto() || info.is_pause()) return false;
  const ns_team::team_base* mine = my_side();
  return mine != nullptr && !mine->is_joker_used_full();
}

void joker_list::onItemClick(joker_item* in_item) {
  if (in_item == nullptr || in_item->hero_index() == -1 || !can_pick()) return;
  controls::click_sound();
  // Read before the unselect below, which clears select_item_ and would make a second tap look
  // like a first one.
  const bool was_picked = select_item_.get() == in_item;
  unselect_current_item();
  battle_mgr& battle = battle_mgr::instance();
  if (was_picked) {
    battle.dispatch_joker_change_cancel();
    return;
  }
  game_event_mgr& hub = game_event_mgr::instance();
  // This bar listens to the same event. select_item_ is null at this point, so its own handler
  // returns at once; sent after the new pick was stored, the event would cancel that pick.
  hub.dispatch_click_bg_click();
  hub.dispatch_click_bg_visible(true);
  in_item->select();
  select_item_ = in_item;
  battle.dispatch_joker_change_select(static_cast<hero_index>(in_item->hero_index()));
}

void joker_list::unselect_current_item() {
  if (joker_item* picked = select_item_.get()) picked->unselect();
  select_item_ = nullptr;
}

void joker_list::onChangeCancel() {
  unselect_current_item();
  game_event_mgr::instance().dispatch_click_bg_visible(false);
}

void joker_list::onChangeSucc(team_type in_team, hero_index, hero_index in_joker_hero_index) {
  // The other side's joker changes must not grey out my items or hide my background.
  if (in_team != ns_team::team_enum::MY_TEAM) return;
  if (joker_item* item = get_item(in_joker_hero_index)) item->set_used();
  check_joker_used_full();
  game_event_mgr::instance().dispatch_click_bg_visible(false);
}

// Without a pick there is nothing to cancel. Otherwise the cancel event leads to onChangeCancel,
// which hides the background.
void joker_list::onClickBgClick() {
  if (select_item_.get() == nullptr) return;
  unselect_current_item();
  battle_mgr::instance().dispatch_joker_change_cancel();
}

bool joker_list::check_joker_used_full() {
  const ns_team::team_base* mine = my_side();
  if (mine == nullptr || !mine->is_joker_used_full()) return false;
  set_item_interactable(false);
  return true;
}

void joker_list::set_item_interactable(bool in_interactable) {
  for (const engine::ref<joker_item>& entry : items_)
    if (joker_item* item = entry.get()) item->set_interactable(in_interactable);
}

joker_item* joker_list::get_item(int32_t in_hero_index) const {
  for (const engine::ref<joker_item>& entry : items_)
    if (joker_item* item = entry.get(); item != nullptr && item->hero_index() == in_hero_index) return item;
  return nullptr;
}

joker_item* joker_list::get_item_using_slot(int32_t in_slot) const {
  // Slots count from 0: with two items, slot 1 is the last and slot 2 gives null.
  if (in_slot < 0 || static_cast<size_t>(in_slot) >= items_.size()) return nullptr;
  return items_[static_cast<size_t>(in_slot)].get();
}

}  // namespace ns_scene_ingame
