/*
 * Turns taps on card pick entries into draws made by card_mgr. A paid tap goes through the shop
 * confirmation, a normal free tap starts the animation at once, and a selection tap opens the list
 * and waits for card_mgr's pick event. All three paths meet in onPickInternal, which runs when the
 * animation's timer ends and makes the draw. The kind table drives the drawing of an entry, its
 * listing and its shop or ticket lookup, and the list rebuilds itself when free tickets change.
 */
#include "shop/pick/pick_card.h"

#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "hero_screens/hero_screen_texts.h"
#include "items/card_mgr.h"
#include "shop/pick/pick_shop_mgr.h"
#include "shop/shop_enum.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_pick_shop::pick_card {

namespace {

using ns_card::card_mgr;
using ns_shop::shop_enum;
using ns_tutorial::tutorial_enum;

int32_t tickets(card_pick_type in_pick_type) {
  return ns_card::card_free_info_mgr::instance().get_count(static_cast<int32_t>(in_pick_type));
}

struct kind_row {
  TYPE type;
  const char* prefab;
  int32_t shop_index;
  card_pick_type ticket;
};

// A shop_index of -1 marks a free kind, which then needs a ticket kind; paid kinds carry a shop
// row and the ticket NONE. Rows are found by type, so their order here does not set the order in
// the list.
constexpr kind_row KINDS[] = {
    {SELECT_FREE, "prefab/ui/pick_shop/card/contents_select_free", -1, card_pick_type::SELECT},
    {SELECT_NOT_HAVE_FREE, "prefab/ui/pick_shop/card/contents_select_not_have_free", -1,
     card_pick_type::SELECT_NOT_HAVE},
    {NORMAL_FREE, "prefab/ui/pick_shop/card/contents_normal_free", -1, card_pick_type::NORMAL},
    {NORMAL_10, "prefab/ui/pick_shop/card/contents_normal_10", shop_enum::CARD_PICK_NORMAL_10, card_pick_type::NONE},
    {NORMAL, "prefab/ui/pick_shop/card/contents_normal", shop_enum::CARD_PICK_NORMAL, card_pick_type::NONE},
};

const kind_row* row_of(int32_t in_type) { return find_kind(KINDS, in_type); }

}  // namespace

std::string prefab_of(int32_t in_type) { return prefab_in(KINDS, in_type); }

// Paid rows are skipped in the search, so asking with the ticket NONE gives the kind NONE and not
// NORMAL_10.
TYPE free_type_of(card_pick_type in_pick_type) { return free_kind_in(KINDS, in_pick_type, NONE); }

bool contents::add_event() {
  if (!contents_base::add_event()) return false;
  // Depends on type_, which starts as NORMAL: set_type has to come before this call for a
  // selection entry to hear the pick event.
  if (is_select()) listen(card_mgr::instance().event_pick, this, &contents::onPick);
  return true;
}

bool contents::refresh() {
  const kind_row* row = row_of(type_);
  if (!row) return false;
  if (row->shop_index >= 0) {
    if (!set_data(row->shop_index)) return false;
    set_btn_pick();
  } else {
    set_free_count(tickets(row->ticket));
  }
  return true;
}

void contents::onPickClick() {
  if (!pass_pick_guard()) return;
  switch (type_) {
    case NORMAL:
    case NORMAL_10:
      confirm_pick(row_of(type_)->shop_index, -1);
      return;
    case NORMAL_FREE:
      start_pick_ani(nullptr);
      ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::CARD_FREE});
      return;
    case SELECT_FREE:
    case SELECT_NOT_HAVE_FREE:
      // The selection list decides what can be chosen, even with every card owned.
      did_pick_ = false;
      card_mgr::instance().show_select_list(row_of(type_)->ticket, true);
      return;
    default: return;
  }
}

void contents::onPick(card_index in_card, card_pick_type in_pick_type, bool in_is_free) {
  if (in_card == ns_card::card_enum::NONE || did_pick_ || !in_is_free) return;
  // The event reaches both selection entries, so each one takes only picks made with its own
  // ticket kind.
  if (!is_select() || in_pick_type != row_of(type_)->ticket) return;
  did_pick_ = true;
  // The card travels as an int32_t in slot 0, the type and place onPickInternal reads it back
  // from.
  start_pick_ani(std::make_shared<std::vector<std::any>>(std::vector<std::any>{static_cast<int32_t>(in_card)}));
}

void contents::onPickInternal(const obj_list& in_params) {
  contents_base::onPickInternal(in_params);
  card_mgr& cards = card_mgr::instance();
  const bool has_card = in_params && !in_params->empty();
  // Without parameters, as for the normal kinds, this is NONE; the selection kinds check has_card
  // before they draw.
  const auto card = static_cast<card_index>(
      util_mgr::instance().convert_to_type<int32_t>(in_params, 0, ns_card::card_enum::NONE));
  switch (type_) {
    case NORMAL: cards.pick_normal(); return;
    case NORMAL_10: cards.pick_normal_10(); return;
    case NORMAL_FREE:
      // The tutorial already moved on at the tap, before the draw was made, so a failed draw has
      // to end it.
      if (!cards.pick_normal_free()) ns_tutorial::tutorial_mgr::instance().end(false);
      return;
    case SELECT_FREE:
      if (has_card) cards.pick_select_free(card);
      return;
    case SELECT_NOT_HAVE_FREE:
      if (has_card) cards.pick_select_not_have_free(card);
      return;
    default: return;
  }
}

void contents::onInfoClick() {
  const auto rows = card_mgr::get_pick_enable_data_list(ns_card::card_enum::NONE);
  if (!rows || rows->empty()) return;
  // Passes the last position of the list: 12 rows give 11.
  card_mgr::instance().show_overview_list(&*rows, static_cast<int32_t>(rows->size()) - 1);
}

void card_prob_btn::awake() {
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

void card_prob_btn::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  show_help();
}

bool card_prob_btn::show_help() {
  const auto rows = card_mgr::get_pick_enable_data_list(ns_card::card_enum::NONE);
  // Every pickable card counts once: 40 rows show odds of "2.5". An empty list gives 0, which
  // show_even_odds refuses.
  return rows && show_even_odds("CARD_PICK_PROB", static_cast<int32_t>(rows->size()));
}

bool list::is_enable_add(TYPE in_type) {
  const kind_row* row = row_of(in_type);
  if (!row) return false;
  // Paid kinds are listed regardless of tickets; a free kind needs at least one.
  return row->shop_index >= 0 || tickets(row->ticket) > 0;
}

void list::add_entries() {
  // The enum order is the display order: free kinds first, then NORMAL_10, then NORMAL.
  for (int32_t kind = SELECT_FREE; kind < END; ++kind)
    if (is_enable_add(static_cast<TYPE>(kind))) add_entry(kind, -1, prefab_of(kind));
}

bool list::add_event() {
  if (!entry_list::add_event()) return false;
  keep(card_mgr::instance().event_refresh_free.connect(this, &list::onRefreshFree));
  keep(ns_tutorial::tutorial_mgr::instance().event_state_change.connect(this, &list::onTutoStateChange));
  return true;
}

void list::onTutoStateChange(tutorial_enum::state::value in_state, const std::any& in_data) {
  if (in_state != tutorial_enum::state::FIND_CARD_PICK_BTN || !is_active_and_enabled()) return;
  const int32_t* kind = std::any_cast<int32_t>(&in_data);
  // Data that holds no int32_t becomes NONE, which matches no listed record, so the tutorial ends.
  tuto_find_btn(kind ? *kind : NONE);
}

}  // namespace ns_pick_shop::pick_card
