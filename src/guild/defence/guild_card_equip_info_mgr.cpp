/*
 * Keeps the card sets of the regions and makes sure that a placed card stands in one region only.
 * A placement passes a dry run, is cleared from the other regions, is applied to its own set and
 * only then is announced and sent. Clearing uses the same equip_set with card -1, so equip_set and
 * reset_slot call each other. The lookups at the end only read and never create a region.
 */
#include "guild/defence/guild_card_equip_info_mgr.h"

#include "guild/core/guild_info_mgr.h"
#include "guild/defence/guild_card_equip_connect_mgr.h"
#include "guild/defence/guild_card_equip_mgr.h"
#include "items/card_equip_mgr.h"

namespace ns_guild_card_equip {

namespace {

using ns_card_equip::card_equip_mgr;

}  // namespace

guild_card_equip_info_mgr& guild_card_equip_info_mgr::instance() {
  static guild_card_equip_info_mgr mgr;
  return mgr;
}

int guild_card_equip_info_mgr::equip_set(int32_t in_stage, int32_t in_slot, int32_t in_card, bool in_is_send_server,
                                         bool in_is_show_fail_notice, bool in_is_refresh) {
  // For callers that don't need the changed slots: the list lives just for this call, which also
  // covers building the request.
  change_list list;
  return equip_set(in_stage, in_slot, in_card, in_is_send_server, in_is_show_fail_notice, in_is_refresh, &list);
}

int guild_card_equip_info_mgr::equip_set(int32_t in_stage, int32_t in_slot, int32_t in_card, bool in_is_send_server,
                                         bool in_is_show_fail_notice, bool in_is_refresh, change_list* out_equip_list) {
  if (in_stage < 0 || in_slot < 0 || !out_equip_list) return 0;
  // The set's own rule decides first, so a refused placement leaves every
  // region as it was; the removals below never touch this region's set.
  if (!check_equip_set_enable(in_stage, in_slot, in_card, in_is_show_fail_notice)) return 0;
  // A card stands in one region only, whichever way it arrives (an answer's
  // rows name it where the server last saw it): out of the others first,
  // locally and unsent.
  if (in_card >= 0 && reset_slot(in_card, in_stage, false) == 0) return 0;
  guild_card_equip_info* set = get_item(in_stage, true);
  // The false makes this the real placement; check_equip_set_enable passes true for the dry run.
  // The changed slots land in out_equip_list, which the request below needs.
  const auto result = set->equip_set(in_slot, in_card, false, out_equip_list);
  if (!card_equip_mgr::is_equip_succ(result)) {
    if (in_is_show_fail_notice) card_equip_mgr::show_equip_set_fail_notice(result, in_slot);
    return 0;
  }
  // The event and the request come after the change, so listeners that read the set see the new
  // card. A return of 1 speaks for the local placement, not for the request.
  if (in_is_refresh) guild_card_equip_mgr::instance().dispatch_refresh(in_stage);
  if (in_is_send_server)
    guild_card_equip_connect_mgr::instance().equip_set(ns_guild::guild_info_mgr::instance().my_grade(), in_stage,
                                                       out_equip_list);
  return 1;
}

bool guild_card_equip_info_mgr::check_equip_set_enable(int32_t in_stage, int32_t in_slot, int32_t in_card,
                                                       bool in_need_notice) {
  if (in_stage < 0 || in_slot < 0) return false;
  change_list scratch;
  // A region not seen before gets its empty set here, so that the rule has something to check. The
  // changes go to a scratch list that is dropped.
  const auto result = get_item(in_stage, true)->equip_set(in_slot, in_card, true, &scratch);
  const bool succ = card_equip_mgr::is_equip_succ(result);
  if (!succ && in_need_notice) card_equip_mgr::show_equip_set_fail_notice(result, in_slot);
  return succ;
}

int guild_card_equip_info_mgr::reset_slot(int32_t in_card, int32_t in_except_stage_index, bool in_is_send_server) {
  if (in_card < 0) return 1;
  // Callers must compare with 0 to detect a failure, since 2 also means that nothing stood in the
  // way.
  if (items_.empty()) return 2;
  for (int32_t stage : items_.index_list()) {
    if (stage == in_except_stage_index) continue;
    const int32_t slot = find(stage)->get_slot_index(in_card);
    if (slot < 0) continue;
    // Card -1 empties the slot. The nested equip_set skips reset_slot for a negative card, so the
    // recursion stops there. The first failure ends the walk, and regions cleared before it stay
    // cleared.
    if (equip_set(stage, slot, -1, in_is_send_server, true, false) == 0) return 0;
  }
  return 1;
}

bool guild_card_equip_info_mgr::unequip_all(int32_t in_card) {
  if (in_card < 0) return false;
  bool removed = false;
  for (int32_t stage : items_.index_list()) {
    guild_card_equip_info* set = items_.find(stage);
    const int32_t slot = set->get_slot_index(in_card);
    if (slot < 0) continue;
    change_list scratch;
    // The set is changed directly, bypassing equip_set and with it the event and the request. The
    // |= still evaluates its right side once removed is true, so later regions are cleared as
    // well.
    removed |= card_equip_mgr::is_equip_succ(set->equip_set(slot, -1, false, &scratch));
  }
  return removed;
}

int32_t guild_card_equip_info_mgr::get_equipped_slot(int32_t in_stage, int32_t in_card) const {
  const guild_card_equip_info* set = find(in_stage);
  // An unknown region or a negative card gives -1, which is_equipped reads as not equipped.
  return set && in_card >= 0 ? set->get_slot_index(in_card) : -1;
}

int32_t guild_card_equip_info_mgr::get_inventory_index(int32_t in_stage, int32_t in_slot) const {
  const guild_card_equip_info* set = find(in_stage);
  return set && in_slot >= 0 ? set->get_inventory_index(in_slot) : -1;
}

int32_t guild_card_equip_info_mgr::get_stage_index(int32_t in_card) const {
  if (in_card < 0) return -1;
  // The search yields the index of a region whose set holds the card; is_equipped counts 0 or more
  // as found, so region 0 is valid.
  return items_.first([in_card](const guild_card_equip_info& s) { return s.is_equipped(in_card); });
}

}  // namespace ns_guild_card_equip
