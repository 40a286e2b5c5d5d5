/*
 * Builds the pick shop popup from a table of three tabs, each joined by its key to a part of the
 * contents. Opening the popup and pressing a tab both end in set_part(), which switches the part
 * and then refreshes it. The tab alarms below take their numbers from the free ticket stores and
 * listen for ticket changes.
 */
#include "shop/pick/pick_shop.h"

#include <cstdint>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "heroes/hero_mgr.h"
#include "items/card_mgr.h"
#include "items/equipment_mgr.h"

namespace ns_pick_shop {

namespace {

struct tab_row {
  pick_shop::type key;
  const char* tab;
  const char* label;
  const char* part;
};

constexpr tab_row TAB_ROWS[] = {
    {pick_shop::HERO, "item_hero", "HERO", "hero"},
    {pick_shop::CARD, "item_card", "CARD", "card"},
    {pick_shop::EQUIPMENT, "item_equipment", "EQUIPMENT", "equipment"},
};

// Store totals are 64-bit and the alarm takes an int: a total of 3000000000 becomes 2147483647
// instead of wrapping.
int clamp_count(int64_t in_count) { return in_count > INT32_MAX ? INT32_MAX : static_cast<int>(in_count); }

}  // namespace

void pick_shop::init() {
  if (engine::game_object* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
  engine::game_object* contents = owner()->find_child("contents");
  if (!contents) return;
  engine::game_object* tabs = contents->find_child("tab");
  const lang_mgr& lang = lang_mgr::instance();
  for (const tab_row& row : TAB_ROWS) {
    // The click handler runs long after the loop, so it captures its own copy of the key.
    const type key = row.key;
    if (tabs) part_base_.add_tab(key, tabs, row.tab, [this, key] { onClickTab(key); }, lang.get_text(row.label));
    part_base_.add_part(key, contents, row.part);
  }
}

bool pick_shop::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  // The type is checked as a plain number before the cast; an unknown one opens the hero tab. Only
  // a missing or empty list is refused.
  int32_t asked = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, HERO);
  if (asked != HERO && asked != CARD && asked != EQUIPMENT) asked = HERO;
  set_part(static_cast<type>(asked));
  return true;
}

void pick_shop::dispose() {
  // The parts are released before the popup that holds them.
  part_base_.dispose();
  popup::dispose();
}

bool pick_shop::set_part(type in_type) {
  // If the switch is refused, nothing is refreshed and the caller gets false.
  if (!part_base_.set_type(in_type, false)) return false;
  return refresh_current_part();
}

bool pick_shop::refresh_current_part() { return part_base_.refresh_current_part(nullptr); }

void pick_shop::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool tab_hero::add_event() {
  // The listener is added only once the base class has accepted its own events; the other two tabs
  // keep the same order.
  if (!tab_alarm::add_event()) return false;
  listen(ns_unit::hero::hero_mgr::instance().event_refresh_free, this, &tab_hero::onRefreshFree);
  return true;
}

int tab_hero::get_count() { return clamp_count(ns_unit::hero::hero_free_info_mgr::instance().total_count()); }

bool tab_card::add_event() {
  if (!tab_alarm::add_event()) return false;
  listen(ns_card::card_mgr::instance().event_refresh_free, this, &tab_card::onRefreshFree);
  return true;
}

int tab_card::get_count() { return clamp_count(ns_card::card_free_info_mgr::instance().total_count()); }

bool tab_equipment::add_event() {
  if (!tab_alarm::add_event()) return false;
  listen(ns_equipment::equipment_mgr::instance().event_refresh_free, this, &tab_equipment::onRefreshFree);
  return true;
}

int tab_equipment::get_count() {
  return clamp_count(ns_equipment::equipment_free_info_mgr::instance().total_count());
}

}  // namespace ns_pick_shop
