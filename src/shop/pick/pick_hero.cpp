/*
 * Runs the hero entries from a constant table that gives each kind its prefab, figure and either a
 * shop index or a ticket kind. A press in onPickClick() leads to a confirmation, straight to the
 * pick animation, or to the hero selection, whose answer returns through onPick().
 * start_select_pick() then marks the entry as answered and passes the hero on, and
 * onPickInternal() makes the pick that belongs to the kind. The list decides which kinds are on
 * offer and rebuilds when tickets change.
 */
#include "shop/pick/pick_hero.h"

#include <any>
#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/logic_enums.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "shop/pick/pick_shop_mgr.h"
#include "shop/shop_enum.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"
#include "units/unit_mgr.h"
#include "units/unit_ui.h"

namespace ns_pick_shop::pick_hero {

namespace {

using ns_shop::shop_enum;
using ns_tutorial::tutorial_enum;
using ns_unit::hero::hero_enum;
using ns_unit::hero::hero_mgr;

constexpr float UNIT_SCALE = 1.5f;

int32_t tickets(hero_pick_type in_pick_type) {
  return ns_unit::hero::hero_free_info_mgr::instance().get_count(static_cast<int32_t>(in_pick_type));
}

// Every pickable hero, owned ones included.
std::optional<ns_unit::hero::local_data::row_list> pickable_heroes() {
  return ns_unit::hero::local_data::instance().get_pick_enable_hero_list(hero_enum::NONE, false, true);
}

// Each row fills just one of the last two fields: free kinds have shop_index -1, and paid kinds
// have the ticket NONE. refresh() reads the one that fits is_paid(), so the table and is_paid()
// must agree.
struct kind_row {
  TYPE type;
  const char* prefab;
  hero_index figure;
  int32_t shop_index;            // paid kinds
  hero_pick_type ticket;         // free kinds
};

constexpr kind_row KINDS[] = {
    {SELECT_FREE, "prefab/ui/pick_shop/hero/contents_select_free", hero_enum::DARK_AARON, -1, hero_pick_type::SELECT},
    {SELECT_NOT_HAVE_FREE, "prefab/ui/pick_shop/hero/contents_select_not_have_free", hero_enum::DARK_AARON, -1,
     hero_pick_type::SELECT_NOT_HAVE},
    {NORMAL_FREE, "prefab/ui/pick_shop/hero/contents_normal_free", hero_enum::DEVI, -1, hero_pick_type::NORMAL},
    {SELECT_NOT_HAVE, "prefab/ui/pick_shop/hero/contents_select_not_have", hero_enum::LENNON,
     shop_enum::HERO_PICK_SELECT_NOT_HAVE, hero_pick_type::NONE},
    {NORMAL_10, "prefab/ui/pick_shop/hero/contents_normal_10", hero_enum::MATILDA, shop_enum::HERO_PICK_NORMAL_10,
     hero_pick_type::NONE},
    {NORMAL, "prefab/ui/pick_shop/hero/contents_normal", hero_enum::RIA, shop_enum::HERO_PICK_NORMAL,
     hero_pick_type::NONE},
};

const kind_row* row_of(int32_t in_type) { return find_kind(KINDS, in_type); }

}  // namespace

std::string prefab_of(int32_t in_type) { return prefab_in(KINDS, in_type); }

TYPE free_type_of(hero_pick_type in_pick_type) { return free_kind_in(KINDS, in_pick_type, NONE); }

// All three select kinds listen, the paid one included. As type_ decides this, it must be set
// beforehand.
bool contents::add_event() {
  if (!contents_base::add_event()) return false;
  if (is_select()) listen(hero_mgr::instance().event_pick, this, &contents::onPick);
  return true;
}

// Events are cut off first, so no answer reaches the entry while it is being taken apart. The
// figure was made by set_unit() and is destroyed here, and the reference is cleared before the
// base class finishes.
void contents::dispose() {
  remove_event();
  if (unit_) engine::destroy(unit_->owner());
  unit_ = nullptr;
  contents_base::dispose();
}

// A paid entry without shop data returns false early and keeps the figure it had.
bool contents::refresh() {
  const kind_row* row = row_of(type_);
  if (!row) return false;
  if (is_paid()) {
    if (!set_data(row->shop_index)) return false;
    set_btn_pick();
  } else {
    set_free_count(tickets(row->ticket));
  }
  // The result is ignored on purpose of the flow: an entry without a figure still counts as
  // refreshed and can be used.
  set_unit(row->figure);
  return true;
}

// Each call replaces the figure, so repeated refreshes don't pile up units. If the place is
// missing, the old figure stays; if the new one can't be made, the old one is already gone and
// unit_ is empty.
bool contents::set_unit(int32_t in_hero_index) {
  engine::game_object* place = owner()->find_child("obj_unit");
  if (!place) return false;
  if (unit_) engine::destroy(unit_->owner());
  unit_ = ns_unit::unit_mgr::instance().make_unit_ui(
      ns_unit::unit_enum::HERO, in_hero_index, place, engine::vec2{0.0f, 0.0f},
      engine::vec3{UNIT_SCALE, UNIT_SCALE, UNIT_SCALE}, logic::enums::ANCHOR_PRESET::LEFT_TOP, true);
  if (!unit_) return false;
  unit_->owner()->set_name("unit");
  return true;
}

void contents::onPickClick() {
  if (!pass_pick_guard()) return;
  hero_mgr& heroes = hero_mgr::instance();
  switch (type_) {
    case NORMAL:
    case NORMAL_10:
      // Both kinds have a row in KINDS, so the lookup can't give null here. The -1 fills the
      // equipment type, which a hero pick doesn't have.
      confirm_pick(row_of(type_)->shop_index, -1);
      return;
    case NORMAL_FREE:
      start_pick_ani(nullptr);
      ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::HERO_PICK, tutorial_enum::HERO_FREE});
      return;
    case SELECT_FREE:
      did_pick_ = false;
      heroes.show_select_list(hero_pick_type::SELECT, true);
      return;
    case SELECT_NOT_HAVE_FREE:
      did_pick_ = false;
      // With no hero left to choose, a selection would have nothing to show, so the ticket is
      // offered for a random hero instead.
      if (heroes.has_pick_enable_hero()) {
        heroes.show_select_list(hero_pick_type::SELECT_NOT_HAVE, true);
        return;
      }
      onPickNormal();
      return;
    case SELECT_NOT_HAVE:
      did_pick_ = false;
      // The free and the paid entry open the selection with the same pick type. Only the last
      // argument tells them apart, and onPick() relies on getting it back.
      heroes.show_select_list(hero_pick_type::SELECT_NOT_HAVE, false);
      return;
    default: return;
  }
}

// Every pickable hero is owned: the free choice becomes a random pickable hero.
void contents::onPickNormal() {
  const lang_mgr& lang = lang_mgr::instance();
  // The confirmation may be answered after the entry has gone, so the callback holds a reference
  // and tests it rather than capturing this.
  const engine::ref<contents> self(this);
  pick_shop_mgr::instance().show_confirm(lang.get_text("HERO_FREE_SELECT_NOT_HAVE"),
                                         lang.get_text("HERO_PICK_SELECT_EMPTY"), [self] {
                                           contents* entry = self.get();
                                           if (entry && !entry->did_pick_) entry->start_select_pick(hero_enum::NONE);
                                         });
}

// The flag is set before the animation starts, so a second answer finds the entry already served.
// The hero goes in as the only element, which onPickInternal() reads at position 0.
void contents::start_select_pick(int32_t in_hero) {
  did_pick_ = true;
  start_pick_ani(std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_hero}));
}

// The pick type and the free flag must both match the entry. An answer of SELECT_NOT_HAVE with
// in_is_free true is taken by the free entry and ignored by the paid one, which expects false.
void contents::onPick(hero_index in_hero, hero_pick_type in_pick_type, bool in_is_free) {
  if (in_hero == hero_enum::NONE || did_pick_) return;
  const hero_pick_type own = type_ == SELECT_FREE ? hero_pick_type::SELECT : hero_pick_type::SELECT_NOT_HAVE;
  const bool free_entry = type_ != SELECT_NOT_HAVE;
  if (in_pick_type != own || in_is_free != free_entry) return;
  start_select_pick(in_hero);
}

void contents::onPickInternal(const obj_list& in_params) {
  contents_base::onPickInternal(in_params);
  hero_mgr& heroes = hero_mgr::instance();
  const auto hero = [&in_params] {
    return static_cast<hero_index>(util_mgr::instance().convert_to_type<int32_t>(in_params, 0, hero_enum::NONE));
  };
  // This tests only that a value was passed, not that it names a hero. NONE gets through, which
  // the random pick from onPickNormal() needs.
  const bool has_hero = in_params && !in_params->empty();
  switch (type_) {
    case NORMAL: heroes.pick_normal(); return;
    case NORMAL_10: heroes.pick_normal_10(); return;
    case NORMAL_FREE:
      // A failed pick would leave the tutorial waiting for a result that never comes.
      if (!heroes.pick_normal_free()) ns_tutorial::tutorial_mgr::instance().end(false);
      return;
    case SELECT_FREE:
      if (has_hero) heroes.pick_select_free(hero());
      return;
    case SELECT_NOT_HAVE_FREE:
      if (has_hero) heroes.pick_select_not_have_free(hero(), false);
      return;
    case SELECT_NOT_HAVE:
      if (has_hero) heroes.pick_select_not_have(hero(), false);
      return;
    default: return;
  }
}

// The empty list returns first, so the last argument is at least 0: with 12 heroes it is 11.
void contents::onInfoClick() {
  const auto rows = pickable_heroes();
  if (!rows || rows->empty()) return;
  hero_mgr::instance().show_overview_list(&*rows, static_cast<int32_t>(rows->size()) - 1);
}

// Only the random kinds have odds to show; for the select kinds the press does nothing.
void contents::onProbClick() {
  if (type_ == NORMAL || type_ == NORMAL_10 || type_ == NORMAL_FREE) hero_mgr::instance().show_pick_prob();
}

void hero_prob_btn::awake() {
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

void hero_prob_btn::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  show_help();
}

// Counts the same heroes that the info list shows, owned ones included. With 40 of them each has a
// chance of 2.5%. Returns false if there is no hero data.
bool hero_prob_btn::show_help() {
  const auto rows = pickable_heroes();
  return rows && show_even_odds("HERO_PICK_PROB", static_cast<int32_t>(rows->size()));
}

// The paid choice needs a hero still to be had, while the free one needs only its ticket, because
// onPickClick() has a random pick to fall back on.
bool list::is_enable_add(TYPE in_type) {
  switch (in_type) {
    case SELECT_FREE: return tickets(hero_pick_type::SELECT) > 0;
    case SELECT_NOT_HAVE_FREE: return tickets(hero_pick_type::SELECT_NOT_HAVE) > 0;
    case NORMAL_FREE: return tickets(hero_pick_type::NORMAL) > 0;
    case SELECT_NOT_HAVE: return hero_mgr::instance().has_pick_enable_hero();
    case NORMAL_10:
    case NORMAL: return true;
    default: return false;
  }
}

void list::add_entries() {
  const auto add = [this](TYPE in_type) {
    if (is_enable_add(in_type)) add_entry(in_type, -1, prefab_of(in_type));
  };
  // During this tutorial the free normal pick is tried ahead of the other kinds, so that it heads
  // the list.
  if (ns_tutorial::tutorial_mgr::instance().is_playing({tutorial_enum::HERO_PICK})) add(NORMAL_FREE);
  // The enum values are the order on screen, so renumbering TYPE moves the entries, and a new kind
  // has to stay below END.
  for (int32_t kind = SELECT_FREE; kind < END; ++kind) add(static_cast<TYPE>(kind));
}

bool list::add_event() {
  if (!entry_list::add_event()) return false;
  keep(hero_mgr::instance().event_refresh_free.connect(this, &list::onRefreshFree));
  keep(ns_tutorial::tutorial_mgr::instance().event_state_change.connect(this, &list::onTutoStateChange));
  return true;
}

void list::onRefreshFree(hero_pick_type) { rebuild_if_shown(); }

void list::onTutoStateChange(tutorial_enum::state::value in_state, const std::any& in_data) {
  if (in_state != tutorial_enum::state::FIND_HERO_PICK_BTN || !is_active_and_enabled()) return;
  // The scripts name the kind as a number.
  const int32_t* kind = std::any_cast<int32_t>(&in_data);
  // The pointer form of any_cast gives null for any other content instead of throwing, and NONE is
  // then passed on. The value must be stored as exactly int32_t to be found.
  tuto_find_btn(kind ? *kind : NONE);
}

}  // namespace ns_pick_shop::pick_hero
