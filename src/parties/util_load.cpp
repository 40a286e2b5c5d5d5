/*
 * Copies a formation from one scene's set to another. The source heroes are filtered first; from
 * them the equipment and soldier texts are built, the card text comes from a deck of the source
 * scene, and party_connect_mgr receives everything as one request. Empty sets can be filled from
 * the first non-empty GAME set. For the arena's two sets the second load waits for the first
 * answer, with waiting_default_set_ carrying the set number between the two calls.
 */
#include "parties/util_load.h"

#include "frame/scene_mgr.h"
#include "frame/timer.h"
#include "items/card_equip_info_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "parties/party_connect_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"
#include "parties/party_total_mgr.h"

namespace ns_party {

namespace {

using S = ns_scene::scene_enum;
constexpr int32_t EQUIPMENT_TYPE_COUNT = 4;  // weapon, shield, ring, necklace
constexpr int32_t DEFAULT_HERO = 31;         // TIRN

bool is_guild_scene(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_guild_scene(in_scene);
}

// Without the region link no hero counts as a defender, and the guild filters that use this let
// everyone through.
bool defends_region(int32_t in_hero) {
  const auto& region_of = party_links::instance().region_of_hero;
  return in_hero >= 0 && region_of && region_of(in_hero) >= 0;
}

bool is_listed(int32_t in_hero, const party_list& in_list) {
  for (const party_data& d : in_list)
    if (d.hero_index_ == in_hero) return true;
  return false;
}

template <class Hero>
party_list filled_slots(const std::vector<int32_t>& in_slots, Hero in_hero, bool in_skip_defenders) {
  // Each entry keeps its source slot number, so a skipped hero leaves a gap and the others do not
  // move up.
  party_list out;
  for (int32_t slot : in_slots) {
    const int32_t hero = in_hero(slot);
    if (hero == -1 || (in_skip_defenders && defends_region(hero))) continue;
    out.emplace_back(slot, hero);
  }
  return out;
}

// Party heroes come before jokers, which also fixes the order of entries in the equipment and
// soldier texts.
template <class Each>
void each_hero(const party_list& in_party, const party_list& in_joker, Each in_each) {
  for (const party_list* list : {&in_party, &in_joker})
    for (const party_data& d : *list) in_each(d.hero_index_);
}

}  // namespace

// Decides whether an item may leave its wearer in the target scene. Suppose hero 5 wears it there
// and is not among the loaded heroes: NORMAL leaves it with hero 5, the other load types take it.
bool util_load::is_taken(int32_t in_wearer, int32_t in_to_scene, load_type in_type, const party_list& in_party,
                         const party_list& in_joker) {
  if (in_wearer == -1) return true;
  // Comes before the load type test, so in a guild scene a region defender keeps the item whatever
  // the type.
  if (is_guild_scene(in_to_scene) && defends_region(in_wearer)) return false;
  return in_type != load_type::NORMAL || is_listed(in_wearer, in_party) || is_listed(in_wearer, in_joker);
}

// Writes hero|type|inventory index for each piece. Hero 10 wearing item 7 as type 0 and item 9 as
// type 2 gives "10|0|7,10|2|9".
std::string util_load::equipment_text(int32_t in_from_scene, int32_t in_to_scene, load_type in_type,
                                      const party_list& in_party, const party_list& in_joker) {
  const auto& wear = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  std::string out;
  each_hero(in_party, in_joker, [&](int32_t in_hero) {
    for (int32_t type = 0; type < EQUIPMENT_TYPE_COUNT; ++type) {
      const int32_t index = wear.get_inventory_index(in_from_scene, in_hero, type);
      if (index < 0) continue;
      // What is worn is read from the source scene, but the wearer who might lose it is looked up
      // in the target scene.
      if (!is_taken(wear.get_hero_index(in_to_scene, index), in_to_scene, in_type, in_party, in_joker)) continue;
      out += std::to_string(in_hero) + "|" + std::to_string(type) + "|" + std::to_string(index) + ",";
    }
  });
  // Drops the last comma; the test matters because pop_back on an empty string is undefined.
  if (!out.empty()) out.pop_back();
  return out;
}

std::string util_load::soldier_text(int32_t in_from_scene, int32_t in_to_scene, load_type in_type,
                                    const party_list& in_party, const party_list& in_joker) {
  const party_links& links = party_links::instance();
  if (!links.soldier_slots) return {};
  std::string out;
  each_hero(in_party, in_joker, [&](int32_t in_hero) {
    for (const party_links::soldier_slot& s : links.soldier_slots(in_from_scene, in_hero)) {
      if (s.inventory_index < 0) continue;
      // Without the holder link the soldier counts as held by nobody, and is_taken then accepts
      // it.
      const int32_t holder = links.soldier_holder ? links.soldier_holder(in_to_scene, s.inventory_index) : -1;
      if (!is_taken(holder, in_to_scene, in_type, in_party, in_joker)) continue;
      out += std::to_string(in_hero) + "|" + std::to_string(s.slot) + "|" + std::to_string(s.inventory_index) +
             "|" + std::to_string(s.pos_type) + ",";
    }
  });
  if (!out.empty()) out.pop_back();
  return out;
}

// Writes slot|inventory index for each card. The flag tells two empty results apart: false means
// no deck is loaded, true with an empty text means a deck was found but none of its cards passed
// the filter.
std::string util_load::card_text(int32_t in_from_scene, int32_t in_to_scene, int32_t in_card_set_index,
                                 bool& out_is_card_load) {
  out_is_card_load = false;
  if (in_card_set_index < 0) return {};
  const auto* deck = ns_card_equip::card_equip_info_mgr_my::instance().get_equip_info(in_from_scene, in_card_set_index);
  if (!deck || deck->index_list().empty()) return {};
  out_is_card_load = true;
  const auto& in_region = party_links::instance().is_card_in_region_deck;
  const bool is_guild = is_guild_scene(in_to_scene);
  std::string out;
  for (int32_t slot : deck->index_list()) {
    const int32_t index = deck->get_inventory_index(slot);
    // For a guild target, cards already in a region deck are left out; without the link they all
    // stay in.
    if (index < 0 || (is_guild && in_region && in_region(index))) continue;
    out += std::to_string(slot) + "|" + std::to_string(index) + ",";
  }
  if (!out.empty()) out.pop_back();
  return out;
}

bool util_load::party_load(int32_t in_from_scene, int32_t in_from_set, int32_t in_to_scene, int32_t in_to_set,
                           bool in_is_tactics_load, load_type in_equipment_load_type,
                           load_type in_soldier_load_type, int32_t in_card_set_index) {
  const party_info_mgr& store = party_info_mgr_my::instance();
  const party_info* from = store.get_party_info(in_from_scene, in_from_set);
  const party_info* to = store.get_party_info(in_to_scene, in_to_set);
  if (!from || !to) return false;
  return party_load(from, to, in_is_tactics_load, in_equipment_load_type, in_soldier_load_type, in_card_set_index);
}

bool util_load::party_load(const party_info* in_from, const party_info* in_to, bool in_is_tactics_load,
                           load_type in_equipment_load_type, load_type in_soldier_load_type,
                           int32_t in_card_set_index) {
  // Comparing the pointers refuses loading a set onto itself, while two different sets of one
  // scene may still be copied.
  if (!in_from || !in_to || in_from == in_to || in_from->is_party_empty()) return false;
  const int32_t from_scene = in_from->scene_index(), to_scene = in_to->scene_index();
  const bool skip = is_guild_scene(to_scene);
  const party_list party =
      filled_slots(in_from->party_index_list(), [in_from](int32_t s) { return in_from->get_party_hero_index(s); }, skip);
  const party_list joker =
      filled_slots(in_from->joker_index_list(), [in_from](int32_t s) { return in_from->get_joker_hero_index(s); }, skip);
  // A load type of NONE leaves its text empty, as does a load in which no item may be taken.
  party_load_lists lists;
  if (in_equipment_load_type != load_type::NONE)
    lists.equipment = equipment_text(from_scene, to_scene, in_equipment_load_type, party, joker);
  if (in_soldier_load_type != load_type::NONE)
    lists.soldier = soldier_text(from_scene, to_scene, in_soldier_load_type, party, joker);
  lists.card = card_text(from_scene, to_scene, in_card_set_index, lists.is_card_load);
  // Tactics go along only between different scenes; copying set 0 to set 1 of the same scene
  // clears the flag.
  lists.is_tactics_load = in_is_tactics_load && from_scene != to_scene;
  // The hero lists are locals passed by address, so the pointers are valid only during this call.
  return party_connect_mgr::instance().party_load(to_scene, in_to->set_index(), from_scene, &party, &joker, lists);
}

// Fills an empty set and leaves a filled one alone. True means a load was passed on successfully,
// so callers can take it as a sign that an answer is still to come.
bool util_load::party_load_default(int32_t in_scene, int32_t in_set) {
  const party_info_mgr& store = party_info_mgr_my::instance();
  const party_info* target = store.get_party_info(in_scene, in_set);
  if (!target || !target->is_party_empty()) return false;
  if (const party_dungeon_info* game = store.get_item(S::GAME))
    for (int32_t set : game->index_list())
      if (!game->get_item(set)->is_party_empty())
        return party_load(game->get_item(set), target, true, load_type::NORMAL_NEED_CHECK,
                          load_type::NORMAL_NEED_CHECK, 0);
  // Reached when no GAME set has heroes: a single default hero is placed instead. The result is
  // still false, because no party load was started.
  party_total_mgr::instance().party_set(true, ns_team::team_enum::MY_TEAM, in_scene, -1, in_set,
                                        party_enum::LAST_TOP, DEFAULT_HERO, true, true, false, false, false);
  return false;
}

bool util_load::party_load_pvp_basic_default() {
  // Forgets a set still waiting from an earlier call, so a late answer cannot start a load for it.
  waiting_default_set_ = -1;
  // If set 0 is being loaded, set 1 waits for on_load_answered. Otherwise no answer would come to
  // trigger it, so it is filled at once.
  if (party_load_default(S::PVP_BASIC, 0))
    waiting_default_set_ = 1;
  else
    party_load_default(S::PVP_BASIC, 1);
  return true;
}

void util_load::on_load_answered() {
  const int32_t set = waiting_default_set_;
  // Cleared before the next load starts, so the answer to that second load finds -1 and the chain
  // ends.
  waiting_default_set_ = -1;
  if (set < 0) return;
  // The answered request stays queued while its handler runs: the next load
  // goes a frame later, when the transport has let the first one go.
  ns_timer::timer* timers = ns_timer::timer::instance();
  // The callback captures this, so the object has to be alive when the timer fires. The set number
  // is copied because the member has already been reset.
  const auto load_next = [this, set](const ns_timer::timer_obj_list&) { party_load_default(S::PVP_BASIC, set); };
  // With no timer available, or if it does not start, the load goes out immediately rather than
  // being lost.
  if (!timers || !timers->start(ns_timer::timer_enum::PACKET_WAIT, 1, load_next, nullptr, false))
    party_load_default(S::PVP_BASIC, set);
}

}  // namespace ns_party
