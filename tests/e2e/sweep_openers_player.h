#pragma once
// What the sweep's openers pass from the devserver's returning player: the
// first of each kind it owns, as a tap on the first cell of its list passes
// it; and the answers to what an opener asked the devserver, handled.
#include <cstdint>
#include <memory>
#include <vector>

#include "goods/reward_box_info_mgr.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "network/http_connect.h"
#include "services/trophy_info.h"

namespace e2e_support::sweep::player {

inline std::shared_ptr<ns_unit::hero::hero_info> first_hero() {
  const ns_unit::hero::hero_info_mgr_my& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  return heroes.get_item(heroes.default_hero_index());
}
inline int32_t first_hero_index() {
  return static_cast<int32_t>(ns_unit::hero::hero_info_mgr_my::instance().default_hero_index());
}
// The answers to the requests in flight handled, and to those their handlers send.
inline void handle_answers() {
  lib_network::http_connect& transport = lib_network::http_connect::instance();
  constexpr int ROUNDS = 10;
  for (int round = 0; round < ROUNDS; ++round) {
    transport.wait_for_answers();
    transport.poll();
  }
}
// The first owned hero holding cards of its own (the hero list's compose cell), -1 for none.
inline int32_t first_hero_with_cards() {
  const ns_unit::hero::hero_info_mgr_my& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  for (const auto each : heroes.index_list())
    if (const auto hero = heroes.get_item(each); hero && hero->card() > 0) return static_cast<int32_t>(each);
  return -1;
}
// The first owned item's key in a store's index list, -1 for none.
template <class Store>
int32_t first_of(const Store& in_store) {
  return in_store.index_list().empty() ? -1 : in_store.index_list().front();
}
inline int32_t first_card() { return first_of(ns_card::card_info_mgr_my::instance()); }
inline int32_t first_soldier() { return first_of(ns_unit::soldier::soldier_info_mgr_my::instance()); }
inline int32_t first_trophy() { return first_of(ns_trophy::trophy_info_mgr_my::instance()); }
inline int32_t first_box() { return first_of(ns_reward_box::reward_box_info_mgr::instance()); }
// The first owned equipment of any kind, null for none.
inline std::shared_ptr<ns_equipment::equipment_info> first_equipment() {
  const ns_equipment::equipment_info_mgr_my& store = ns_equipment::equipment_info_mgr_my::instance();
  for (const ns_equipment::equipment_info_struct& kind : store.get_all_item())
    if (!kind.index_list().empty()) return kind.get_info_using_inventory_index(kind.index_list().front());
  return nullptr;
}
// Every owned equipment already analysed, kind by kind in store order.
inline std::vector<std::shared_ptr<ns_equipment::equipment_info>> analysed_equipment() {
  std::vector<std::shared_ptr<ns_equipment::equipment_info>> all;
  for (const ns_equipment::equipment_info_struct& kind : ns_equipment::equipment_info_mgr_my::instance().get_all_item())
    for (const int32_t each : kind.index_list())
      if (auto item = kind.get_info_using_inventory_index(each); item && !item->is_hidden()) all.push_back(std::move(item));
  return all;
}
inline int32_t first_equipment_inventory() {
  const auto item = first_equipment();
  return item ? item->inventory_index() : -1;
}

}  // namespace e2e_support::sweep::player
