/*
 * Sorts lists of shared card pointers in place by comparing key tuples, so the first differing key
 * decides. make_list_using_info copies the pointers from a team's store and passes them to sort,
 * which picks the key by sort kind. Levels are negated in the keys, which puts higher levels first
 * while the other keys rise.
 */
#include "items/card_util_sort.h"

#include <algorithm>
#include <tuple>

#include "frame/scene_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"

namespace ns_card {

namespace {

using card_ptr = std::shared_ptr<card_info>;

// Sorts by a key tuple, smallest first; a missing card sorts first.
template <class Key>
util_sort::card_list* sort_by(util_sort::card_list* io_list, Key in_key) {
  if (!io_list || io_list->empty()) return nullptr;
  std::stable_sort(io_list->begin(), io_list->end(), [&in_key](const card_ptr& a, const card_ptr& b) {
    // Two missing cards count as equal, which keeps the ordering valid for stable_sort and avoids
    // reading through a null pointer.
    if (!a || !b) return !a && b;
    return in_key(*a) < in_key(*b);
  });
  return io_list;
}

}  // namespace

std::optional<util_sort::card_list> util_sort::make_list_using_info(int32_t in_sort_type,
                                                                     ns_team::team_enum::team_type in_team) const {
  const card_info_mgr& store = card_info_mgr::get_info_mgr(in_team);
  // An empty store gives no list at all, so callers must test the optional before using it.
  if (store.count() == 0) return std::nullopt;
  card_list list;
  list.reserve(static_cast<size_t>(store.count()));
  for (int32_t key : store.index_list()) list.push_back(store.get_item(key));
  sort(&list, in_sort_type, in_team);
  return list;
}

util_sort::card_list* util_sort::sort(card_list* io_list, int32_t in_sort_type,
                                      ns_team::team_enum::team_type in_team) const {
  switch (in_sort_type) {
    case SORT_PARTY: return sort_using_party(io_list, in_team);
    case SORT_LV: return sort_using_lv(io_list);
    case SORT_TYPE: return sort_using_type(io_list);
    // An unknown kind, such as 1, returns the list unsorted, whereas the known kinds return null
    // for an empty list.
    default: return io_list;
  }
}

util_sort::card_list* util_sort::sort_using_party(card_list* io_list, ns_team::team_enum::team_type in_team) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const int32_t scene = scenes ? scenes->current_battle_scene_index_for_party() : -1;
  const auto& decks = ns_card_equip::card_equip_info_mgr::get_info_mgr(in_team);
  const auto* deck = decks.get_equip_info(scene, -1);
  // Deck cards come first: a level 2 card in the deck has (0, -2, ...) and precedes a level 7 card
  // outside it with (1, -7, ...). Without a deck every card gets 1, leaving level and catalogue
  // index to decide.
  return sort_by(io_list, [deck](const card_info& c) {
    const bool in_deck = deck && deck->is_equipped(c.inventory_index());
    return std::make_tuple(in_deck ? 0 : 1, -c.level(), static_cast<int32_t>(c.card_index()));
  });
}

util_sort::card_list* util_sort::sort_using_lv(card_list* io_list) const {
  return sort_by(io_list,
                 [](const card_info& c) { return std::make_tuple(-c.level(), static_cast<int32_t>(c.card_index())); });
}

util_sort::card_list* util_sort::sort_using_type(card_list* io_list) const {
  return sort_by(io_list, [](const card_info& c) {
    return std::make_tuple(static_cast<int32_t>(c.type()), -c.level(), static_cast<int32_t>(c.card_index()));
  });
}

}  // namespace ns_card
