/*
 * Fills a row of card items from the player's deck for the current battle scene and passes card
 * events on to the item they concern. Waking runs init, which subscribes once to the card, skill
 * control and tutorial events; start then blanks the slots, and a later refresh fills them. Card
 * events name a card by its inventory index, so their handlers search for it, while the deck and
 * the tutorial name a slot by its position in items_.
 */
#include "item_screens/card/ingame_list.h"

#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/log_mgr.h"
#include "frame/scene_mgr.h"
#include "item_screens/card/ingame_item.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_card_ui::ingame {

// The order given here fixes the slot numbers, since a slot is simply a position in items_. The
// refs are tested before each use, because an item may be gone by then.
void ingame_list::set_items(const std::vector<ingame_item*>& in_items) {
  items_.clear();
  for (ingame_item* item : in_items) items_.emplace_back(item);
}

void ingame_list::init() {
  // init can be called from outside as well as from awake; the flag keeps a second call from
  // subscribing the handlers twice.
  if (did_init_) return;
  did_init_ = true;
  if (items_.empty()) log_mgr::instance().log_error(TAG, "items");
  add_event();
}

// Until the battle state draws the deck every slot shows its back; by the
// start phase the items and their card views have woken.
void ingame_list::start() { reset_items(); }

bool ingame_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_card::card_mgr& cards = ns_card::card_mgr::instance();
  listen(cards.event_ingame_refresh, this, &ingame_list::onRefresh);
  listen(cards.event_cooltime_set, this, &ingame_list::onCooltimeSet);
  listen(cards.event_skill_use, this, &ingame_list::onSkillUse);
  listen(game_event_mgr::instance().event_skill_control_refresh, this, &ingame_list::onControlRefresh);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &ingame_list::onTutoStateChange);
  return true;
}

int ingame_list::refresh() {
  // Every slot is blanked before any is filled, so the early returns below leave a blank hand and
  // not the previous deck.
  if (reset_items() == 0) return 0;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const int32_t scene = scenes ? scenes->current_battle_scene_index_for_party() : -1;
  const ns_card_equip::card_equip_info* deck = ns_card_equip::card_equip_info_mgr_my::instance().get_equip_info(scene, -1);
  if (!deck) return 0;
  const std::vector<int32_t> slots = deck->index_list();
  if (slots.empty()) return 0;
  const ns_card::card_info_mgr_my& owned = ns_card::card_info_mgr_my::instance();
  for (const int32_t slot : slots) {
    const int32_t inventory_index = deck->get_inventory_index(slot);
    // A negative inventory index gives a null card, which still goes to set_info, so the item
    // learns that its slot is empty.
    auto card = inventory_index >= 0 ? owned.get_item(inventory_index) : nullptr;
    // A second copy of a kind already in the hand leaves its own slot empty.
    if (card && is_exist_item(static_cast<int32_t>(card->card_index()))) continue;
    // The card is moved away here, so the duplicate test has to read it first. If two slots hold
    // the same kind, the one index_list gives first keeps it.
    if (ingame_item* item = get_item(slot)) item->set_info(slot, std::move(card));
  }
  return 1;
}

void ingame_list::onCooltimeSet(int32_t in_inventory_index, int32_t in_seconds) {
  if (ingame_item* item = get_item_using_inventory_index(in_inventory_index)) item->set_cooltime(in_seconds);
}

void ingame_list::onSkillUse(int32_t in_inventory_index) {
  if (ingame_item* item = get_item_using_inventory_index(in_inventory_index)) item->show_skill_effect();
}

void ingame_list::onControlRefresh() {
  // Acts only when the control is now automatic; switching to manual asks nothing of the cards.
  if (!game_info_mgr::instance().is_skill_control_auto()) return;
  for (const auto& item : items_)
    if (ingame_item* alive = item.get()) alive->check_use_skill(true);
}

void ingame_list::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra) {
  if (in_state != ns_tutorial::tutorial_enum::state::FIND_CARD_INGAME || !is_active_and_enabled()) return;
  // The pointer form of any_cast gives null for another type instead of throwing. The slot then
  // becomes -1, no item is found, and the tutorial is ended with false.
  const int32_t* slot = std::any_cast<int32_t>(&in_extra);
  if (!tuto_find_item(slot ? *slot : -1)) ns_tutorial::tutorial_mgr::instance().end(false);
}

bool ingame_list::tuto_find_item(int32_t in_slot_index) {
  ingame_item* item = get_item(in_slot_index);
  return item && item->card_obj() &&
         ns_tutorial::tutorial_mgr::instance().next_step_using_obj(item->card_obj(), 0.0f);
}

ingame_item* ingame_list::get_item(int32_t in_position) const {
  if (in_position < 0 || static_cast<size_t>(in_position) >= items_.size()) return nullptr;
  return items_[static_cast<size_t>(in_position)].get();
}

ingame_item* ingame_list::get_item_using_inventory_index(int32_t in_inventory_index) const {
  // Negative stands for no card, so it never matches, whatever index a blank item reports.
  if (in_inventory_index < 0) return nullptr;
  for (const auto& item : items_)
    if (ingame_item* alive = item.get(); alive && alive->inventory_index() == in_inventory_index) return alive;
  return nullptr;
}

bool ingame_list::is_exist_item(int32_t in_card_index) const {
  if (in_card_index == -1) return false;
  for (const auto& item : items_)
    if (ingame_item* alive = item.get(); alive && alive->card_index() == in_card_index) return true;
  return false;
}

// Returns 0 only for a list without items. An item that is gone is skipped, but the ones after it
// keep their slot numbers.
int ingame_list::reset_items() {
  if (items_.empty()) return 0;
  for (size_t i = 0; i < items_.size(); ++i)
    if (ingame_item* alive = items_[i].get()) alive->reset(static_cast<int32_t>(i));
  return 1;
}

}  // namespace ns_card_ui::ingame
