#pragma once
// The player the sweep plays: the devserver's returning player given, in the
// client's own stores as a pick would give them (nothing reported, so the
// devserver's answers stay those of its fixtures), enough to fill every
// screen: every hero, at least 30 equipment of each type and 30 to analyse, 30 soldiers,
// some standing in the party's slots, more than 20 cards of the catalogue,
// 30 trophies and 30 boxes, so that every list is long enough to scroll.
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "frame/scene_enum.h"
#include "frame/shared_enums.h"
#include "goods/reward_box_info_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_tables.h"
#include "services/trophy_info.h"
#include "services/trophy_mgr.h"

namespace e2e_support::sweep::rich {

// Items of each kind the player holds at least.
constexpr int EACH = 30;
constexpr int CARDS = 21;
// Rows looked through for a table's entries.
constexpr int32_t LAST_ROW = 4000;
// Soldier slots each hero of the party has filled.
constexpr int32_t SLOTS = 3;

inline void add_heroes() {
  ns_unit::hero::hero_info_mgr_my& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  for (int each = 0; each < ns_unit::hero::hero_enum::END; ++each)
    heroes.add_item(static_cast<ns_unit::hero::hero_enum::index>(each), false, false);
}

inline void add_equipment() {
  ns_equipment::equipment_info_mgr_my& store = ns_equipment::equipment_info_mgr_my::instance();
  std::map<int, int> held;
  store.inventory_count_set(EACH * 8, false);
  for (const ns_equipment::equipment_info_struct& kind : store.get_all_item())
    held[static_cast<int>(kind.type())] = kind.count();
  // The table holds a few kinds of each type: copies of them, pass after pass, until each type has enough.
  for (bool added = true; added;) {
    added = false;
    for (int32_t row = 0; row < LAST_ROW; ++row) {
      const auto made = ns_equipment::local_data::instance().get_data_using_index(row) ? store.make_info(row) : nullptr;
      if (!made || held[static_cast<int>(made->type())] >= EACH) continue;
      if (store.add_item(made.get(), false, true, false) >= 0) {
        ++held[static_cast<int>(made->type())];
        added = true;
      }
    }
  }
}

// Unidentified items, so the analysis lists scroll too: each hidden row in
// turn, loaded as the server lists them (nothing reported).
inline void add_hidden_equipment() {
  ns_equipment::equipment_info_mgr_my& store = ns_equipment::equipment_info_mgr_my::instance();
  std::vector<int32_t> bases;
  for (int32_t row = 0; row < LAST_ROW; ++row)
    if (const auto hidden = ns_equipment::local_hidden_data::instance().get_data_using_index(row))
      bases.push_back(hidden->base_index());
  int held = 0;
  for (const ns_equipment::equipment_info_struct& kind : store.get_all_item())
    for (const int32_t index : kind.index_list())
      if (const auto item = kind.get_info_using_inventory_index(index); item && item->is_hidden()) ++held;
  for (size_t next = 0; !bases.empty() && held < EACH && next < EACH * bases.size(); ++next) {
    const int32_t index = store.new_inventory_index();
    if (index >= 0 && store.load_from_server(index, -1, 1, 0, false, bases[next % bases.size()], false)) ++held;
  }
}

// Cards of the catalogue only, copies of them in turn: a card without its
// record draws an empty face, and no player holds one.
inline void add_cards() {
  ns_card::card_info_mgr_my& cards = ns_card::card_info_mgr_my::instance();
  std::vector<ns_card::card_enum::index> catalogue;
  for (int32_t each = 0; each < ns_card::card_enum::END; ++each)
    if (ns_card::card_mgr::get_data(each)) catalogue.push_back(static_cast<ns_card::card_enum::index>(each));
  for (size_t next = 0; !catalogue.empty() && cards.count() < CARDS && next < CARDS * catalogue.size(); ++next)
    cards.add_item(catalogue[next % catalogue.size()], false, true, false);
}

// Soldiers of every kind in turn, then the first ones in the slots of the owned heroes.
inline void add_soldiers() {
  using ns_unit::soldier::soldier_enum;
  ns_unit::soldier::soldier_info_mgr_my& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  soldiers.inventory_count_set(EACH * 4, false);
  int32_t slot = 0;
  for (const int32_t held : soldiers.index_list()) slot = std::max(slot, held + 1);
  for (int each = 0; each < soldier_enum::END * 2 && soldiers.count() < EACH; ++each) {
    const auto kind = static_cast<soldier_enum::index>(each % soldier_enum::END);
    if (soldiers.can_add_item(kind, true) && soldiers.load_from_server(slot, kind, 0, 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0))
      ++slot;
  }
  ns_soldier_equip::soldier_equip_info_mgr& slots =
      ns_soldier_equip::soldier_equip_info_mgr::get_info_mgr(ns_team::team_enum::MY_TEAM);
  constexpr int32_t GAME = ns_scene::scene_enum::GAME;
  // The soldiers no hero holds yet, in turn.
  std::vector<int32_t> free;
  for (const int32_t held : soldiers.index_list())
    if (slots.get_hero_index(GAME, held) < 0) free.push_back(held);
  size_t next = 0;
  for (const auto hero : ns_unit::hero::hero_info_mgr_my::instance().index_list())
    for (int32_t slot = 0; slot < SLOTS && next < free.size(); ++slot)
      if (slots.get_inventory_index(GAME, static_cast<int32_t>(hero), slot) < 0 &&
          slots.is_enable_equip(GAME, static_cast<int32_t>(hero), slot, free[next]))
        slots.equip_set(GAME, static_cast<int32_t>(hero), slot, free[next++], false, false, false);
}

inline void add_trophies() {
  ns_trophy::trophy_info_mgr_my& trophies = ns_trophy::trophy_info_mgr_my::instance();
  int held = 0;
  for (int32_t each = 0; each < LAST_ROW && held < EACH; ++each)
    if (ns_trophy::trophy_mgr::instance().get_data(each) != nullptr)
      if (trophies.has_item(each) || trophies.add_item(each, false, false, false, 0, 0, 0)) ++held;
}

// Boxes of the first three grades, each slot as the server lists it.
inline void add_boxes() {
  constexpr int32_t GRADES = 3;
  ns_reward_box::reward_box_info_mgr& boxes = ns_reward_box::reward_box_info_mgr::instance();
  boxes.inventory_count_set(EACH * 4, false);
  for (int32_t slot = 0; slot < EACH; ++slot)
    if (!boxes.get_item(slot)) boxes.load_from_server(slot, slot % GRADES, 0, false);
}

inline void fill_the_player() {
  add_heroes();
  add_equipment();
  add_hidden_equipment();
  add_cards();
  add_soldiers();
  add_trophies();
  add_boxes();
}

}  // namespace e2e_support::sweep::rich
