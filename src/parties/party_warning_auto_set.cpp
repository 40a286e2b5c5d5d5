/*
 * Fills the gaps in a scene's current set from what the player owns. The party, soldier and card
 * fixes share one path: collect candidates sorted by level, walk the slots, change the local
 * stores, dispatch a team remake, then hand the placements to a connect manager. That last step
 * has to follow the walk because it passes on what was really placed. Candidate lists shrink as
 * they are used, so nothing is tried twice in one run. Equipment leaves the whole choice to the
 * equipment manager.
 */
#include "parties/party_warning_auto_set.h"

#include <algorithm>
#include <vector>

#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_connect_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "items/card_enum.h"
#include "items/card_equip_connect_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_equip_total_mgr.h"
#include "items/card_info_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/party_connect_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"
#include "parties/party_mgr.h"
#include "parties/party_total_mgr.h"

namespace ns_party::warning {

namespace {

using ns_team::team_enum;
constexpr int32_t MONSTER_SLOT = 4;

// Without a scene manager the scene counts as no guild scene, so the region filters below stay
// off.
bool is_guild_scene(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_guild_scene(in_scene);
}

// Null when the scene has no current set or the store holds no record for it, so callers test the
// result before use.
party_info* current_set(int32_t in_scene) {
  const party_info_mgr& store = party_info_mgr_my::instance();
  const int32_t set = store.get_current_set_index(in_scene);
  return set < 0 ? nullptr : store.get_party_info(in_scene, set);
}

// Party heroes in slot order, then joker heroes.
std::vector<int32_t> members(const party_info& in_set) {
  std::vector<int32_t> out;
  for (int32_t slot : in_set.party_index_list())
    if (const int32_t hero = in_set.get_party_hero_index(slot); hero != -1) out.push_back(hero);
  for (int32_t slot : in_set.joker_index_list())
    if (const int32_t hero = in_set.get_joker_hero_index(slot); hero != -1) out.push_back(hero);
  return out;
}

// The index is a hero index, or the inventory index of a soldier or card, depending on which
// function builds the list.
struct candidate {
  int32_t index = -1;
  int32_t lv = 0;
};

std::vector<int32_t> by_level(std::vector<candidate> in_list) {
  // The stable sort keeps the store's order among equal levels: indexes 7, 2 and 9 with levels 10,
  // 30 and 10 come out as 2, 7, 9.
  std::stable_sort(in_list.begin(), in_list.end(),
                   [](const candidate& a, const candidate& b) { return a.lv > b.lv; });
  std::vector<int32_t> out;
  for (const candidate& c : in_list) out.push_back(c.index);
  return out;
}

std::vector<int32_t> hero_candidates(int32_t in_scene, const party_info& in_set) {
  const auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  const auto& region_of = party_links::instance().region_of_hero;
  const bool is_guild = is_guild_scene(in_scene);
  std::vector<candidate> out;
  for (const auto index : heroes.index_list()) {
    const auto hero = heroes.get_item(index);
    const auto i = static_cast<int32_t>(index);
    // Members of the set are left out, jokers included. In a guild scene a hero that already has a
    // region (0 or above) is left out too; with no region link set, that filter does nothing.
    if (!hero || in_set.is_member(i) || (is_guild && region_of && region_of(i) >= 0)) continue;
    out.push_back({i, hero->lv()});
  }
  return by_level(std::move(out));
}

// Places candidates into the empty slots while the row is not full; each
// candidate tried is used up.
template <class Full>
party_list place_heroes(bool in_is_party, int32_t in_scene, const party_info& in_set, std::vector<int32_t>& io_heroes,
                        Full in_is_full) {
  party_list placed;
  const auto& slots = in_is_party ? in_set.party_index_list() : in_set.joker_index_list();
  for (int32_t slot : slots) {
    // Fullness is asked again for every slot, because each placement changes the set.
    if (in_is_full() || io_heroes.empty()) break;
    const int32_t held = in_is_party ? in_set.get_party_hero_index(slot) : in_set.get_joker_hero_index(slot);
    if (held != -1) continue;
    const int32_t hero = io_heroes.front();
    // The hero leaves the list before the result is known. With heroes 4 and 9 and slots 0 and 1
    // empty, a refusal of 4 leaves slot 0 empty; 9 then goes to slot 1, and placed holds only (1,
    // 9).
    io_heroes.erase(io_heroes.begin());
    if (party_total_mgr::instance().party_set(in_is_party, team_enum::MY_TEAM, in_scene, -1, in_set.set_index(), slot,
                                              hero, false, false, false, false, false))
      placed.emplace_back(slot, hero);
  }
  return placed;
}

// Any lookup that finds nothing answers false. The unlock test needs the player's own hero record,
// while the match between hero and soldier is judged on their table rows.
bool fits_soldier_slot(int32_t in_hero, int32_t in_slot, int32_t in_inventory_index) {
  const auto hero = ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero));
  const auto& hero_mgr = ns_unit::hero::hero_mgr::instance();
  const auto hero_row = hero ? hero_mgr.get_data(in_hero) : nullptr;
  if (!hero_row || !hero_mgr.is_soldier_slot_unlock(hero.get(), in_slot)) return false;
  const auto soldier = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(in_inventory_index);
  const auto soldier_row = soldier ? ns_unit::soldier::soldier_mgr::instance().get_data(soldier->soldier_index()) : nullptr;
  return soldier_row && ns_soldier_equip::soldier_equip_mgr::is_enable_equip(hero_row.get(), soldier_row.get(), in_slot) ==
                            ns_soldier_equip::soldier_equip_enum::SUCC;
}

std::vector<int32_t> soldier_candidates(int32_t in_scene) {
  const auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  const auto& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  std::vector<candidate> out;
  for (int32_t index : soldiers.index_list()) {
    const auto soldier = soldiers.get_item(index);
    // Only employment in this scene rules a soldier out; one who serves in another scene stays a
    // candidate.
    if (soldier && !slots.is_equipped(in_scene, index)) out.push_back({index, soldier->lv()});
  }
  return by_level(std::move(out));
}

// The first candidate that fits, taken off the list; -1 for none.
template <class Fits>
int32_t take_first(std::vector<int32_t>& io_list, Fits in_fits) {
  // The list is sorted by level, so the first fit is also the highest one. From {30, 31, 32},
  // where 31 is the first to fit, 31 is returned and {30, 32} stays for later slots.
  const auto it = std::find_if(io_list.begin(), io_list.end(), in_fits);
  if (it == io_list.end()) return -1;
  const int32_t out = *it;
  io_list.erase(it);
  return out;
}

using card_deck = ns_card_equip::card_equip_info;

// Compares card kinds and not inventory indexes, so a second copy of a card in the deck counts as
// present. A slot whose lookup finds no card matches nothing.
bool deck_has_kind(const card_deck& in_deck, int32_t in_kind) {
  const auto& cards = ns_card::card_info_mgr_my::instance();
  for (int32_t slot : in_deck.index_list()) {
    const auto card = cards.get_item(in_deck.get_inventory_index(slot));
    if (card && static_cast<int32_t>(card->card_index()) == in_kind) return true;
  }
  return false;
}

std::vector<int32_t> card_candidates(int32_t in_scene, const card_deck& in_deck) {
  const auto& cards = ns_card::card_info_mgr_my::instance();
  const auto& in_region = party_links::instance().is_card_in_region_deck;
  const bool is_guild = is_guild_scene(in_scene);
  std::vector<candidate> out;
  for (int32_t index : cards.index_list()) {
    const auto card = cards.get_item(index);
    if (!card || deck_has_kind(in_deck, static_cast<int32_t>(card->card_index()))) continue;
    // In a guild scene a card already used in a region deck is passed over, provided the link is
    // set.
    if (is_guild && in_region && in_region(index)) continue;
    out.push_back({index, card->level()});
  }
  return by_level(std::move(out));
}

bool fits_card_slot(const card_deck& in_deck, int32_t in_slot, int32_t in_inventory_index) {
  const auto card = ns_card::card_info_mgr_my::instance().get_item(in_inventory_index);
  // The kind is tested again although card_candidates did so, because the deck fills up during the
  // walk. If copies 12 and 15 of one kind are both candidates, 15 has to fail once 12 is placed.
  if (!card || deck_has_kind(in_deck, static_cast<int32_t>(card->card_index()))) return false;
  const bool is_monster = card->type() == ns_card::card_enum::type::MONSTER;
  // Both sides must agree: a monster card in slot 4 or another card in slot 2 passes, while a
  // monster card in slot 2 or another card in slot 4 fails.
  return (in_slot == MONSTER_SLOT) == is_monster;
}

}  // namespace

bool auto_set_party(int32_t in_scene) {
  party_info* set = current_set(in_scene);
  if (!set || set->is_full()) return false;
  std::vector<int32_t> heroes = hero_candidates(in_scene, *set);
  if (heroes.empty()) return false;
  party_list party;
  // A full party only skips this row; the joker row is still tried. Both rows draw on the same
  // list, so a hero used up here is not offered as a joker.
  if (!set->is_party_full())
    party = place_heroes(true, in_scene, *set, heroes, [set] { return set->is_party_full(); });
  party_list joker = place_heroes(false, in_scene, *set, heroes, [set] { return set->is_joker_full(); });
  const int32_t set_index = set->set_index();
  // The buff, the item refresh and the team remake run once, after both rows are done, so they see
  // the finished set.
  party_info_mgr_my::instance().refresh_global_buff(true, in_scene, set_index);
  party_mgr::instance().dispatch_party_item_refresh(in_scene, set_index, false);
  party_mgr::instance().dispatch_my_team_remake(in_scene);
  // Reached even if every placement was refused, with both lists empty; the true below says that
  // the fix ran, not that a hero was placed.
  party_connect_mgr::instance().auto_set(in_scene, set_index, &party, &joker);
  return true;
}

bool auto_set_soldier(int32_t in_scene) {
  auto& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  const party_info* set = current_set(in_scene);
  if (!slots.get_item(in_scene) || !set) return false;
  const std::vector<int32_t> heroes = members(*set);
  std::vector<int32_t> soldiers = soldier_candidates(in_scene);
  if (heroes.empty() || soldiers.empty()) return false;
  std::vector<int32_t> placed;
  for (int32_t hero : heroes) {
    const ns_soldier_equip::soldier_equip_info* record = slots.get_equip_info(in_scene, hero, true);
    if (!record) continue;
    for (int32_t slot : record->index_list()) {
      // Leaves only this hero's slots. The outer loop goes on, but each later hero stops here as
      // well.
      if (soldiers.empty()) break;
      if (record->get_inventory_index(slot) >= 0) continue;
      // A soldier who does not fit this slot stays in the list for the next slot or hero; one who
      // was taken is gone even if equip_set refuses him.
      const int32_t soldier =
          take_first(soldiers, [&](int32_t in_index) { return fits_soldier_slot(hero, slot, in_index); });
      if (soldier >= 0 && slots.equip_set(in_scene, hero, slot, soldier, false, false, false)) placed.push_back(soldier);
    }
  }
  party_mgr::instance().dispatch_my_team_remake(in_scene);
  ns_soldier_equip::soldier_equip_connect_mgr::instance().auto_set(in_scene, &placed);
  return true;
}

bool auto_set_card(int32_t in_scene) {
  const auto& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  const int32_t set = decks.get_current_set_index(in_scene);
  const card_deck* deck = set < 0 ? nullptr : decks.get_equip_info(in_scene, set);
  if (!deck || deck->is_full() || deck->index_list().empty()) return false;
  std::vector<int32_t> cards = card_candidates(in_scene, *deck);
  if (cards.empty()) return false;
  // Collects deck slots, where the soldier fix collects inventory indexes.
  std::vector<int32_t> placed;
  for (int32_t slot : deck->index_list()) {
    if (cards.empty() || deck->is_full()) break;
    // Filled slots are left as they are, even when a candidate has a higher level than the card in
    // them.
    if (deck->get_inventory_index(slot) >= 0) continue;
    const int32_t card = take_first(cards, [&](int32_t in_index) { return fits_card_slot(*deck, slot, in_index); });
    if (card >= 0 && ns_card_equip::card_equip_total_mgr::instance().equip_set(team_enum::MY_TEAM, in_scene, -1, set,
                                                                              slot, card, false, false, false, false,
                                                                              false))
      placed.push_back(slot);
  }
  ns_card_equip::card_equip_mgr::instance().dispatch_my_team_remake(in_scene);
  ns_card_equip::card_equip_connect_mgr::instance().auto_set(in_scene, set, &placed);
  return true;
}

bool auto_set_equipment(int32_t in_scene) {
  const party_info* set = current_set(in_scene);
  if (!ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_item(in_scene) || !set) return false;
  const std::vector<int32_t> heroes = members(*set);
  if (heroes.empty()) return false;
  // The member list is passed on with party heroes ahead of jokers. A count of 0 becomes false, so
  // a run that changed nothing does not report a completed fix.
  return ns_equipment::equipment_mgr::instance().equip_auto(in_scene, heroes, false, true) > 0;
}

}  // namespace ns_party::warning
