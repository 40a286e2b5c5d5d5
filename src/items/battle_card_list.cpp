/*
 * Builds and advances the cards one side brings into a battle. make_cards empties the list, reads
 * the deck for the current battle scene and makes cards from its slots in order; update then
 * visits them in that same order. The container itself may be absent after a disposal that drops
 * it, and lookups then answer as they do for an empty list.
 */
#include "items/battle_card_list.h"

#include <algorithm>

#include "frame/scene_mgr.h"
#include "items/card_equip_enum.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"

namespace ns_card::obj {

card_list::card_list(team_type in_team) : team_(in_team) { init(); }

card_list::~card_list() { dispose(); }

void card_list::init() { items_.emplace(); }

bool card_list::reset() {
  dispose_items(false);
  return true;
}

// With in_is_null the container goes too, and make_item refuses cards until init runs again;
// make_cards does that itself.
void card_list::dispose_items(bool in_is_null) {
  if (items_) {
    for (const auto& item : *items_) item->dispose();
    items_->clear();
  }
  if (in_is_null) items_.reset();
}

bool card_list::make_cards() {
  // Done before the checks below, so a missing scene manager or deck leaves an empty list and not
  // the previous cards.
  reset();
  if (!items_) init();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return false;
  const auto* deck = ns_card_equip::card_equip_info_mgr::get_info_mgr(team_).get_equip_info(
      scenes->current_battle_scene_index_for_party(), -1);
  if (!deck) return false;
  const card_info_mgr& store = card_info_mgr::get_info_mgr(team_);
  // Empty slots and cards the store does not hold are skipped, so list positions are not slot
  // numbers: inventory indices 7, -1, 9 end up at positions 0 and 1 when both cards are held. The
  // result is true even if no card was made.
  for (int32_t slot = 0; slot < ns_card_equip::card_equip_enum::MAX_SLOT_COUNT; ++slot) {
    const int32_t inventory_index = deck->get_inventory_index(slot);
    if (inventory_index < 0) continue;
    if (const auto held = store.get_item(inventory_index)) make_item(held);
  }
  return true;
}

// Duplicates are judged by card index, not inventory index, so a second copy of a card already
// listed is refused.
bool card_list::make_item(const std::shared_ptr<card_info>& in_card_info) {
  if (!in_card_info || !items_ || is_exist_item(static_cast<int32_t>(in_card_info->card_index()))) return false;
  items_->push_back(card::make(team_, in_card_info));
  return true;
}

bool card_list::is_exist_item(int32_t in_card_index) const {
  return items_ && std::any_of(items_->begin(), items_->end(),
                               [in_card_index](const auto& c) { return c->card_index() == in_card_index; });
}

card* card_list::get_item(int32_t in_list_index) const {
  if (!items_ || in_list_index < 0 || in_list_index >= count()) return nullptr;
  return (*items_)[static_cast<size_t>(in_list_index)].get();
}

// An inert card reports -1 and is no longer found under its former index.
card* card_list::get_item_using_inventory_index(int32_t in_inventory_index) const {
  if (!items_) return nullptr;
  const auto it = std::find_if(items_->begin(), items_->end(),
                               [in_inventory_index](const auto& c) { return c->inventory_index() == in_inventory_index; });
  return it == items_->end() ? nullptr : it->get();
}

bool card_list::update(float in_time_elapsed) {
  if (!items_ || items_->empty()) return false;
  // The count is taken once: a handler that changes the list does not move this pass.
  const size_t visit_count = items_->size();
  // The second bound covers a list that shrinks during the pass; cards appended meanwhile wait for
  // the next update.
  for (size_t i = 0; i < visit_count && i < items_->size(); ++i) (*items_)[i]->update(in_time_elapsed);
  return true;
}

}  // namespace ns_card::obj
