/*
 * Fills the callback slots of the guild, party, card, tactics, buff and map link objects with
 * lambdas that forward to the region party, region card and guild managers. A call made later by
 * one of those subsystems goes through its slot, looks up the manager singleton at that moment,
 * and comes back with the result reduced to what the slot promises, often an int turned into a
 * bool. Two login steps are also registered, so the region card sets are refilled from the login
 * data. The state itself stays in the managers; the lambdas capture nothing.
 */
#include "guild_defence_links.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "abilities/tactics_links.h"
#include "combat/global_buff_links.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_links.h"
#include "guild/core/guild_mgr.h"
#include "guild/defence/guild_card_equip_connect_mgr.h"
#include "guild/defence/guild_card_equip_info_mgr.h"
#include "guild/defence/guild_card_equip_mgr.h"
#include "guild/defence/guild_party_connect_mgr.h"
#include "guild/defence/guild_party_info_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "items/card_links.h"
#include "network/basic_info_steps.h"
#include "parties/party_links.h"
#include "parties/party_load_links.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_select_links.h"

namespace client {

namespace {

using ns_guild_card_equip::guild_card_equip_connect_mgr;
using ns_guild_card_equip::guild_card_equip_info_mgr;
using ns_guild_party::guild_party_connect_mgr;
using ns_guild_party::guild_party_info_mgr;

// Keys under which plug_basic_info registers its two steps. The reset holds the number directly
// before the read, in keeping with the order the data needs: a reset after the read would throw
// away the sets just received.
constexpr int STEP_REGION_CARDS_RESET = 57;
constexpr int STEP_REGION_CARDS = 58;

guild_party_info_mgr& parties() { return guild_party_info_mgr::instance(); }
guild_card_equip_info_mgr& cards() { return guild_card_equip_info_mgr::instance(); }
// Read again at each call, so a request made after the grade has changed carries the new grade and
// not the one held when the links were connected.
int32_t my_grade() { return ns_guild::guild_info_mgr::instance().my_grade(); }

// The hero of every party slot of a region's defence; none without one.
std::optional<std::vector<int32_t>> region_heroes(int32_t in_stage) {
  // No party record gives nullopt, which callers can tell apart from a party whose slots are
  // empty.
  const ns_guild_party::guild_party_info* party = parties().find(in_stage);
  if (!party) return std::nullopt;
  std::vector<int32_t> heroes;
  // Empty slots are kept in the list, so the position follows party_index_list and not the count
  // of placed heroes. guild_my_region_hero below relies on -1 marking an empty slot: heroes 12,
  // none and 7 come out as 12, -1, 7.
  for (int32_t slot : party->party_index_list()) heroes.push_back(party->get_party_hero_index(slot));
  return heroes;
}

// The guild war core's fetches and resets of region defences.
void connect_core() {
  ns_guild::guild_links& links = ns_guild::guild_links::instance();
  // The connect managers and info managers answer with an int. Here 1 is success and any other
  // value, 0 or negative, reaches the guild war core as false, so the core cannot tell one failure
  // from another.
  links.party_get = [](int32_t in_grade, int32_t in_stage) {
    return guild_party_connect_mgr::instance().party_get(in_grade, in_stage) == 1;
  };
  links.party_user_get = [](const std::string& in_uid, int32_t in_grade, int32_t in_stage) {
    return guild_party_connect_mgr::instance().party_user_get(in_uid, in_grade, in_stage) == 1;
  };
  // A region's party and its card set live in two managers, hence two reset links, both keyed by
  // the same stage index.
  links.party_reset_item = [](int32_t in_stage) { return parties().reset_item(in_stage) == 1; };
  links.card_equip_reset_item = [](int32_t in_stage) { return cards().reset_item(in_stage) == 1; };
}

// The party model's routing places into and asks about region parties.
void connect_parties() {
  ns_party::party_links& links = ns_party::party_links::instance();
  // Hands the region party out through its abstract base, so the routing can treat it like the
  // other party kinds.
  links.region_party = [](int32_t in_stage) -> ns_party::party_info_abstract* { return parties().get_item(in_stage, false); };
  links.region_of_hero = [](int32_t in_hero) { return parties().get_stage_index(in_hero); };
  // in_is_party picks between the party slots and the joker slots, and in_slot is read by the
  // method picked. The same flag has to be passed to guild_set afterwards, or the check and the
  // placement would concern different slots.
  links.guild_check_set_enable = [](bool in_is_party, int32_t in_stage, int32_t in_slot, int32_t in_hero,
                                    bool in_need_notice) {
    return in_is_party ? parties().check_party_set_enable(in_stage, in_slot, in_hero, in_need_notice)
                       : parties().check_joker_set_enable(in_stage, in_slot, in_hero, in_need_notice);
  };
  links.guild_set = [](bool in_is_party, int32_t in_stage, int32_t in_slot, int32_t in_hero, bool in_send,
                       bool in_fail_notice, bool in_after) {
    // The int is folded with == 1, so a result such as 2 or -1 counts as not placed.
    const int placed = in_is_party ? parties().party_set(in_stage, in_slot, in_hero, in_send, in_fail_notice, in_after)
                                   : parties().joker_set(in_stage, in_slot, in_hero, in_send, in_fail_notice, in_after);
    return placed == 1;
  };
  // Removals in other regions are local; only the target region is sent.
  links.guild_reset_slot = [](int32_t in_hero, int32_t in_except_stage) {
    // Unlike the placement above, any non-zero result counts as true here. The final false keeps
    // the removal from being sent.
    return parties().reset_slot(in_hero, in_except_stage, false) != 0;
  };
  // Asks by card alone, across the regions; the card links' guild_is_equipped can also ask about
  // one given region.
  links.is_card_in_region_deck = [](int32_t in_card) { return cards().is_equipped(in_card); };
  links.guild_party_get = [](int32_t in_stage) { return guild_party_connect_mgr::instance().party_get(my_grade(), in_stage) == 1; };
  ns_party::load::party_load_links::instance().card_region_stage = [](int32_t in_card) { return cards().get_stage_index(in_card); };
  // Tactics and the stage select both answer from region_heroes, so both receive nullopt for a
  // region without a party and -1 for an empty slot.
  ns_tactics::tactics_links::instance().guild_party_heroes = [](int in_stage) -> std::optional<std::vector<int>> {
    return region_heroes(in_stage);
  };
  map::stage_select::stage_select_links::instance().guild_defense_party = region_heroes;
}

// The deck model's routing places into and asks about region card sets.
void connect_cards() {
  ns_card::card_links& links = ns_card::card_links::instance();
  // -1: placed in any guild deck, the guild battle deck included (the deck marks of guild mode).
  links.guild_is_equipped = [](int32_t in_stage, int32_t in_card) {
    // The test takes any negative stage, not just -1. Stage -1 with card 40 asks
    // guild_card_equip_mgr about card 40; stage 0 or 3 with card 40 asks about that one region's
    // set.
    return in_stage < 0 ? ns_guild_card_equip::guild_card_equip_mgr::instance().is_equipped_include_all(in_card)
                        : cards().is_equipped(in_stage, in_card);
  };
  // This lookup and the next lead from a card to its region and then to its slot;
  // guild_inventory_at goes the other way, from region and slot back to the card's inventory
  // index.
  links.guild_stage_of = [](int32_t in_card) { return cards().get_stage_index(in_card); };
  links.guild_slot_of = [](int32_t in_stage, int32_t in_card) { return cards().get_equipped_slot(in_stage, in_card); };
  links.guild_inventory_at = [](int32_t in_stage, int32_t in_slot) { return cards().get_inventory_index(in_stage, in_slot); };
  links.guild_check_equip_set_enable = [](int32_t in_stage, int32_t in_slot, int32_t in_card, bool in_need_notice) {
    return cards().check_equip_set_enable(in_stage, in_slot, in_card, in_need_notice);
  };
  links.guild_equip_set = [](int32_t in_stage, int32_t in_slot, int32_t in_card, bool in_send, bool in_fail_notice,
                             bool in_refresh) {
    return cards().equip_set(in_stage, in_slot, in_card, in_send, in_fail_notice, in_refresh) == 1;
  };
  // in_send is passed on here, whereas the party links' guild_reset_slot fixes it to false, and
  // the manager's result is returned without folding it to success or failure.
  links.guild_reset_slot = [](int32_t in_card, int32_t in_except_stage, bool in_send) {
    return cards().reset_slot(in_card, in_except_stage, in_send);
  };
  // Takes no stage and passes -1 in its place, where the party links' guild_party_get passes the
  // caller's stage. The result is dropped, so the caller does not learn whether the request was
  // accepted.
  links.guild_party_get = [] { guild_party_connect_mgr::instance().party_get(my_grade(), -1); };
  links.guild_unequip_all = [](int32_t in_card) { return cards().unequip_all(in_card); };
}

// The login: the region card sets are emptied, then read.
void plug_basic_info() {
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  // Registered as an action because it takes nothing from the packet and so leaves the read
  // position alone.
  registry.set_action(STEP_REGION_CARDS_RESET, [] { cards().reset(); });
  // io_index is the shared read position, handed on by reference. card_equip_retrieve must leave
  // it where the next reader should continue, and its return value becomes the step's result.
  registry.set_reader(STEP_REGION_CARDS, [](const lib_network::packet* in_fields, int& io_index) {
    return guild_card_equip_connect_mgr::instance().card_equip_retrieve(in_fields, io_index);
  });
}

// The guild battle's two team-wide buffs and the world map's region entries.
void connect_buffs_and_map() {
  ns_global_buff::global_buff_links& buffs = ns_global_buff::global_buff_links::instance();
  // The first argument belongs to the slot's signature and is ignored; guild_mgr works from team
  // and region.
  buffs.refresh_guild_connect = [](int32_t, int32_t in_team, int32_t in_region) {
    ns_guild::guild_mgr::instance().refresh_global_buff_connect(in_team, in_region, true);
  };
  buffs.refresh_guild_stage = [](int32_t, int32_t in_team, int32_t in_region) {
    ns_guild::guild_mgr::instance().refresh_global_buff_stage(in_team, in_region, true);
  };
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  map.guild_my_region_hero = [](int32_t in_stage) {
    // Regions that are not the player's answer -1 before their party is looked up.
    if (!ns_guild::guild_stage_info_mgr::instance().is_guild_my_region(in_stage)) return -1;
    const auto heroes = region_heroes(in_stage);
    // The first placed hero in slot order wins: -1, 7, 12 gives 7. A missing party and a party
    // without heroes both end in -1.
    if (heroes)
      for (int32_t hero : *heroes)
        if (hero != -1) return hero;
    return -1;
  };
  map.guild_party_counts = [](int32_t in_stage) -> std::pair<int32_t, int32_t> {
    const ns_guild_party::guild_party_info* party = parties().find(in_stage);
    // -1 for both counts means that no party record exists, which differs from a record whose
    // counts are zero.
    if (!party) return {-1, -1};
    return {party->party_count(), party->joker_count()};
  };
  map.guild_make_stage_buff_items = [](int32_t in_team) {
    std::map<int32_t, float> out;
    // Copied by assignment into an ordered map, so a stat that occurred twice would keep its last
    // sum and not the total.
    for (const auto& [stat, sum] : ns_guild::guild_mgr::instance().make_stage_buff_items(in_team)) out[stat] = sum;
    return out;
  };
  map.guild_symbol_buff = [](int32_t in_team) { return ns_guild::guild_mgr::get_symbol_buff(in_team); };
  map.guild_show_buff_stage_overview = [](int32_t in_team) {
    ns_guild::guild_mgr::instance().show_buff_stage_overview(in_team);
  };
}

}  // namespace

// The groups fill separate slots and none reads what another has set, so their order is free. They
// have to be in place before the login steps run and before a subsystem calls one of the slots.
void connect_guild_defence_links() {
  connect_core();
  connect_parties();
  connect_cards();
  plug_basic_info();
  connect_buffs_and_map();
}

}  // namespace client
