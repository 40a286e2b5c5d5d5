/*
 * Fills, queries and changes two separate card stores, one for the player and one for the
 * opponent, each a single object made on first use. Loading places a card with load_from_server,
 * then the ability or summoner loader fills in its rolled values, and set_after_load relinks and
 * checks the whole store. A new card takes another path: make_info rolls it unplaced, and add_item
 * clones it into the lowest free index before announcing, saving and sending it. A negative index
 * means "not placed", and no store accepts one.
 */
#include "items/card_info_mgr.h"

#include <algorithm>

#include "frame/save_data_enum.h"
#include "frame/save_data_mgr.h"
#include "items/card_connect_mgr.h"
#include "items/card_data.h"
#include "items/card_mgr.h"

namespace ns_card {

// Every team value other than ENEMY_TEAM, NONE included, gets the player's store.
card_info_mgr& card_info_mgr::get_info_mgr(team_type in_team) {
  if (in_team == ns_team::team_enum::ENEMY_TEAM) return card_info_mgr_enemy::instance();
  return card_info_mgr_my::instance();
}

card_info_mgr_my& card_info_mgr_my::instance() {
  static card_info_mgr_my mgr;
  return mgr;
}

card_info_mgr_enemy& card_info_mgr_enemy::instance() {
  static card_info_mgr_enemy mgr;
  return mgr;
}

void card_info_mgr::init() {
  inventory_count_ = card_enum::DEFAULT_INVENTORY_COUNT;
  items_.reset();
}

// Empties the store but keeps the slot count, which init sets back to the default.
bool card_info_mgr::init_items() {
  items_.reset();
  return true;
}

bool card_info_mgr::reset() {
  init();
  save();
  return true;
}

bool card_info_mgr::save() { return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::CARD); }

// Relinks each card before checking it and collects the keys whose check reported a change. One
// save covers them all, and the result is true only when at least one card was repaired.
bool card_info_mgr::set_after_load() {
  std::vector<int32_t> changed;
  for (int32_t key : items_.index_list()) {
    const card_ptr& card = *items_.find_item(key);
    card->set_data();
    if (card->check_exception()) changed.push_back(key);
  }
  if (changed.empty()) return false;
  save();
  if (team_ == ns_team::team_enum::MY_TEAM) card_connect_mgr::instance().card_update(changed);
  return true;
}

bool card_info_mgr::load_from_server(int32_t in_inventory_index, card_enum::index in_card_index, int32_t in_lv,
                                     int32_t in_fail_count, bool in_is_lock, bool in_is_new) {
  // A second card for a held index is refused, so the first one loaded stays.
  if (in_card_index == card_enum::NONE || in_inventory_index < 0 || items_.has_item(in_inventory_index))
    return false;
  auto card = std::make_shared<card_info>(in_inventory_index, in_card_index, in_lv, in_fail_count, in_is_lock,
                                          in_is_new);
  return items_.add(in_inventory_index, std::move(card)) == 1;
}

bool card_info_mgr::load_ability_from_server(int32_t in_inventory_index, int32_t in_ability_index,
                                             int32_t in_ability_list_index, float in_ratio, float in_prob,
                                             float in_duration, float in_cooltime) {
  if (in_ability_list_index < 0 || in_ability_index == -1) return false;
  // The card has to be in the store already; an unknown index gives false and the values are
  // dropped.
  card_ptr card = get_item(in_inventory_index);
  return card && card->load_ability_from_server(in_ability_index, in_ability_list_index, in_ratio, in_prob,
                                                in_duration, in_cooltime);
}

bool card_info_mgr::load_stat_summoner_from_server(int32_t in_inventory_index, float in_attack, float in_defense,
                                                   float in_skill_attack, float in_skill_defense, float in_hp) {
  card_ptr card = get_item(in_inventory_index);
  return card && card->load_stat_summoer_from_server(in_attack, in_defense, in_skill_attack, in_skill_defense, in_hp);
}

card_info_mgr::card_ptr card_info_mgr::get_item(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return nullptr;
  return items_.get_item(in_inventory_index);
}

bool card_info_mgr::holds(const card_info* in_card) const {
  // Looks the card up by its own index and compares addresses; an unplaced card (-1) looks up null
  // and so never matches.
  return in_card && get_item(in_card->inventory_index()).get() == in_card;
}

card_info_mgr::card_ptr card_info_mgr::get_item_using_card_index(card_enum::index in_card_index) const {
  for (int32_t key : items_.index_list()) {
    const card_ptr& card = *items_.find_item(key);
    if (card->card_index() == in_card_index) return card;
  }
  return nullptr;
}

card_info_mgr::card_ptr card_info_mgr::get_item_using_index(int32_t in_list_index) const {
  return items_.get_item_using_list_index(in_list_index);
}

card_info_mgr::card_ptr card_info_mgr::make_info(card_enum::index in_card_index) {
  if (in_card_index == card_enum::NONE) return nullptr;
  // Index -1 marks the card as unplaced, so push_item would refuse it; add_item stores a placed
  // copy instead.
  auto card = std::make_shared<card_info>(-1, in_card_index);
  if (card->type() == card_enum::type::MONSTER)
    card->make_stat_summoner();
  else
    card->make_all_stat();
  return card;
}

int32_t card_info_mgr::add_item(card_enum::index in_card_index, bool in_is_save, bool in_is_force,
                                bool in_is_send_server) {
  card_ptr made = make_info(in_card_index);
  return add_item(made.get(), in_is_save, in_is_force, in_is_send_server);
}

int32_t card_info_mgr::add_item(const card_data* in_row, bool in_is_save, bool in_is_force, bool in_is_send_server) {
  if (!in_row) return -1;
  return add_item(in_row->index(), in_is_save, in_is_force, in_is_send_server);
}

int32_t card_info_mgr::lowest_free_index() const {
  // Sorts a copy, so the store's own order is untouched. Held 3, 0, 1 sorts to 0, 1, 3, where
  // position 2 holds 3, so 2 is returned; held 0, 1, 2 has no gap and gives 3, and an empty store
  // gives 0.
  std::vector<int32_t> held = items_.index_list();
  std::sort(held.begin(), held.end());
  for (size_t i = 0; i < held.size(); ++i)
    if (held[i] != static_cast<int32_t>(i)) return static_cast<int32_t>(i);
  return static_cast<int32_t>(held.size());
}

int32_t card_info_mgr::add_item(const card_info* in_info, bool in_is_save, bool in_is_force, bool in_is_send_server) {
  if (!in_info) return -1;
  if (!in_is_force && card_mgr::instance().check_inventory_max(0, false)) return -1;
  const int32_t index = lowest_free_index();
  if (index < 0) return -1;
  // The stored card is a fresh object with its own index, so the caller's card is neither moved
  // nor shared.
  auto card = std::make_shared<card_info>(index, in_info->card_index());
  card->clone(in_info);
  if (!push_item(card)) return -1;
  card_mgr::instance().dispatch_item_refresh(index);
  if (in_is_save) save();
  if (in_is_send_server) card_connect_mgr::instance().card_add(card.get(), in_is_force);
  return index;
}

bool card_info_mgr::push_item(card_ptr in_info) {
  const int32_t index = in_info ? in_info->inventory_index() : -1;
  if (index < 0) return false;
  return items_.add(index, std::move(in_info)) == 1;
}

int32_t card_info_mgr::get_level(int32_t in_inventory_index) const {
  card_ptr card = get_item(in_inventory_index);
  return card ? card->level() : 0;
}

bool card_info_mgr::remove_item(int32_t in_inventory_index, bool in_is_save) {
  if (in_inventory_index < 0 || !items_.has_item(in_inventory_index)) return false;
  // The freed index can be handed out again by lowest_free_index, so the same number may later
  // name a different card.
  items_.remove(in_inventory_index);
  if (in_is_save) save();
  return true;
}

bool card_info_mgr::inventory_count_set(int32_t in_count, bool in_need_save) {
  inventory_count_ = std::clamp(in_count, card_enum::DEFAULT_INVENTORY_COUNT, card_enum::MAX_INVENTORY_COUNT);
  card_mgr::instance().dispatch_inventory_refresh();
  if (in_need_save) save();
  return true;
}

// Zero asks whether the store is full now, a positive count whether that many more would overflow
// it. With 30 of 30 slots used, both 0 and 1 give true; with 29 used, both give false, since 29 +
// 1 still fits.
bool card_info_mgr::is_inventory_max(int32_t in_add_count) const {
  if (in_add_count < 0) return false;
  if (in_add_count == 0) return count() >= inventory_count_;
  return inventory_count_ < count() + in_add_count;
}

int32_t card_info_mgr::total_new_count() const {
  int32_t total = 0;
  for (int32_t key : items_.index_list()) total += (*items_.find_item(key))->is_new() ? 1 : 0;
  return total;
}

}  // namespace ns_card
