/*
 * Lends the player's stores to the intro and restores them afterwards. begin notes heroes, parties
 * and this scene's decks; the two init methods then add heroes and cards and place them in the
 * first set; undo reverses it from the notes. The applied_ flag ties these together: presets are
 * refused before begin, and undo works once for each begin.
 */
#include "stories/scenes/cinema_intro/cinema_intro_presets.h"

#include "heroes/hero_info_mgr.h"
#include "items/card_equip_enum.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_total_mgr.h"
#include "items/card_info_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_total_mgr.h"

namespace ns_scene_story_cinema_intro {

namespace {
using ns_unit::hero::hero_enum;
using ns_team::team_enum;
using deck_enum = ns_card_equip::card_equip_enum;
constexpr int32_t NO_STAGE = -1;
constexpr int32_t SET_0 = 0;
}  // namespace

bool cinema_intro_presets::begin(int32_t in_party_scene) {
  if (applied_) return false;
  // Set before the notes are taken, so a second begin cannot overwrite them with stores that
  // already hold presets.
  applied_ = true;
  scene_ = in_party_scene;
  note_stores();
  // Stores not filled since start-up (a new player's first launch, before
  // any basic information) hold no scene's sets, and the presets would go
  // nowhere: their sets are made here, unsaved; leaving puts back the notes.
  auto& parties = ns_party::party_info_mgr_my::instance();
  if (parties.get_item(scene_) == nullptr) parties.init();
  auto& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  if (decks.get_item(scene_) == nullptr) decks.init();
  return true;
}

// Heroes are noted field by field and parties as one serialized block for the whole store, while
// decks are noted for this scene alone. The lists are cleared first, so a begin after an undo
// starts afresh.
void cinema_intro_presets::note_stores() {
  owned_heroes_.clear();
  const auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  for (hero_enum::index index : heroes.index_list()) {
    const auto info = heroes.get_item(index);
    owned_heroes_.push_back({index, info->exp(), info->star(), info->awakening(), info->gold_awakening(),
                             info->transcedence(), info->card(), info->injury_cooltime(), info->is_new(), info->lv()});
  }
  party_bytes_ = ns_party::party_info_mgr_my::instance().save_to_data();
  const auto& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  deck_set_ = decks.get_current_set_index(scene_);
  deck_slots_.clear();
  for (int32_t set = 0; set < ns_card_equip::card_equip_info_mgr::set_count_of(scene_); ++set) {
    std::vector<int32_t> slots;
    for (int32_t slot = 0; slot < deck_enum::MAX_SLOT_COUNT; ++slot)
      slots.push_back(decks.get_inventory_index(scene_, set, slot));
    deck_slots_.push_back(std::move(slots));
  }
}

bool cinema_intro_presets::init_hero_internal(hero_enum::index in_hero, int32_t in_slot) {
  if (!applied_ || in_hero == hero_enum::NONE || in_slot < 0) return false;
  auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  // Must be read before add_item, after which the hero is present either way.
  const bool owned = heroes.get_item(in_hero) != nullptr;
  const auto info = heroes.add_item(in_hero, false, false);
  if (!info) return false;
  // One new hero is enough to make undo rebuild the whole store. The flag is set before the party
  // placement, so a failed placement is undone as well.
  added_hero_ = added_hero_ || !owned;
  info->set_lv(hero_enum::CINEMA_INTRO_HERO_LV);
  // The level was just changed, so the stats are worked out again from it before the hero joins
  // the party.
  heroes.refresh_stat(in_hero, true);
  return ns_party::party_total_mgr::instance().party_set(true, team_enum::MY_TEAM, scene_, NO_STAGE, SET_0, in_slot,
                                                         in_hero, false, false, false, false, true);
}

bool cinema_intro_presets::init_cards_internal(int32_t in_card, int32_t in_slot) {
  if (!applied_ || in_card < 0 || in_slot < 0) return false;
  const int32_t inventory =
      ns_card::card_info_mgr_my::instance().add_item(static_cast<ns_card::card_enum::index>(in_card), false, true, false);
  if (inventory < 0) return false;
  // Noted before equipping, so undo removes the card even when the slot refuses it.
  added_cards_.push_back(inventory);
  return ns_card_equip::card_equip_total_mgr::instance().equip_set(team_enum::MY_TEAM, scene_, NO_STAGE, SET_0, in_slot,
                                                                   inventory, false, false, false, false, true);
}

bool cinema_intro_presets::undo() {
  if (!applied_) return false;
  applied_ = false;
  auto& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  // The decks are emptied of presets before the added cards are removed, so no slot still points
  // at a card that is gone.
  decks.reset_item(scene_);
  for (size_t set = 0; set < deck_slots_.size(); ++set)
    for (size_t slot = 0; slot < deck_slots_[set].size(); ++slot)
      if (deck_slots_[set][slot] >= 0)
        decks.equip_set(scene_, static_cast<int32_t>(set), static_cast<int32_t>(slot), deck_slots_[set][slot], false,
                        false);
  decks.set_current_set_index(scene_, deck_set_, false);
  auto& cards = ns_card::card_info_mgr_my::instance();
  for (int32_t inventory : added_cards_) cards.remove_item(inventory, false);
  ns_party::party_info_mgr_my::instance().load_from_data(party_bytes_);
  undo_heroes();
  added_cards_.clear();
  return true;
}

// The heroes back as noted: in place when the set-up only changed owned ones
// (cards, level); rebuilt from the notes in their order when it added one.
void cinema_intro_presets::undo_heroes() {
  auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  // The store is emptied only when a hero was added; the noted heroes are then loaded back one by
  // one, which also keeps their order.
  if (added_hero_) heroes.reset();
  for (const owned_hero& noted : owned_heroes_) {
    if (added_hero_)
      heroes.load_from_server(noted.index, noted.exp, noted.star, noted.awakening, noted.gold_awakening,
                              noted.transcedence, noted.card, noted.injury, noted.is_new);
    const auto info = heroes.get_item(noted.index);
    if (!info) continue;
    info->set_card(noted.card);
    // The level is not among the values load_from_server takes, so it is set separately on both
    // paths, and the stats follow it.
    info->set_lv(noted.lv);
    heroes.refresh_stat(noted.index, true);
  }
  added_hero_ = false;
  owned_heroes_.clear();
}

}  // namespace ns_scene_story_cinema_intro
