/*
 * Edits the player's region defences in memory and passes successful edits on to the interface and
 * the server. A setter fetches the region's entry, lets it apply the party rules, and hands the
 * outcome with the changed slots to finish, which raises the region event and then queues the
 * request. The check functions run the same rules as a dry run and stop before finish. Searches by
 * hero walk the regions in creation order, so the region made first wins when several hold the
 * hero.
 */
#include "guild/defence/guild_party_info_mgr.h"

#include "frame/shared_enums.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/defence/guild_party_connect_mgr.h"
#include "guild/defence/guild_party_mgr.h"
#include "parties/party_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_guild_party {

namespace {

using ns_party::party_mgr;

int32_t my_grade() { return ns_guild::guild_info_mgr::instance().my_grade(); }

}  // namespace

guild_party_info_mgr& guild_party_info_mgr::instance() {
  static guild_party_info_mgr mgr;
  return mgr;
}

// Both setters end here. A refused placement leaves at once with 0, so it reaches neither the
// listeners nor the server. The 1 speaks for the placement alone: what the event and the request
// return is dropped.
int guild_party_info_mgr::finish(bool in_succ, int32_t in_stage, bool in_is_send_server, bool in_is_after,
                                 const party_list* in_party, const party_list* in_joker) const {
  if (!in_succ) return 0;
  // The entry already holds the change when the event goes out, so listeners that read the region
  // see the new party. The request follows them.
  if (in_is_after) guild_party_mgr::instance().dispatch_party_item_refresh(in_stage);
  if (in_is_send_server) guild_party_connect_mgr::instance().party_set(my_grade(), in_stage, in_party, in_joker);
  return 1;
}

int guild_party_info_mgr::party_set(int32_t in_stage, int32_t in_slot, int32_t in_hero, bool in_is_send_server,
                                    bool in_is_show_fail_notice, bool in_is_do_after_process) {
  // The caller does not want the changed slots, but the request still needs them, so they are
  // collected in locals that live until finish has returned.
  party_list party, joker;
  return party_set(in_stage, in_slot, in_hero, in_is_send_server, in_is_show_fail_notice, in_is_do_after_process,
                   &party, &joker);
}

int guild_party_info_mgr::party_set(int32_t in_stage, int32_t in_slot, int32_t in_hero, bool in_is_send_server,
                                    bool in_is_show_fail_notice, bool in_is_do_after_process,
                                    party_list* out_party_list, party_list* out_joker_list) {
  // Tested before get_item, so a bad slot or a null list does not leave a new region entry behind.
  // With the stage known to be 0 or more and adding allowed, get_item cannot return null, which is
  // why the result is used untested.
  if (in_stage < 0 || in_slot < 0 || !out_party_list || !out_joker_list) return 0;
  guild_party_info* party = get_item(in_stage, true);
  // The first flag keeps the minimum rule on; the second is false for a real placement, where the
  // check functions pass true. A hero of -1 empties the slot, as reset_slot does.
  const auto result = party->party_set(in_slot, in_hero, true, false, out_party_list, out_joker_list);
  const bool succ = party_mgr::is_party_set_succ(result);
  if (!succ && in_is_show_fail_notice) party_mgr::show_party_set_fail_notice(result, party->max_party_count());
  return finish(succ, in_stage, in_is_send_server, in_is_do_after_process, out_party_list, out_joker_list);
}

int guild_party_info_mgr::joker_set(int32_t in_stage, int32_t in_slot, int32_t in_hero, bool in_is_send_server,
                                    bool in_is_show_fail_notice, bool in_is_refresh) {
  party_list party, joker;
  return joker_set(in_stage, in_slot, in_hero, in_is_send_server, in_is_show_fail_notice, in_is_refresh, &party,
                   &joker);
}

int guild_party_info_mgr::joker_set(int32_t in_stage, int32_t in_slot, int32_t in_hero, bool in_is_send_server,
                                    bool in_is_show_fail_notice, bool in_is_refresh, party_list* out_party_list,
                                    party_list* out_joker_list) {
  // The same guard as in party_set: refusing here keeps the table free of entries for calls that
  // cannot succeed.
  if (in_stage < 0 || in_slot < 0 || !out_party_list || !out_joker_list) return 0;
  guild_party_info* party = get_item(in_stage, true);
  const auto result = party->joker_set(in_slot, in_hero, true, false, out_party_list, out_joker_list);
  const bool succ = party_mgr::is_joker_set_succ(result);
  if (!succ && in_is_show_fail_notice) party_mgr::show_joker_set_fail_notice(result);
  return finish(succ, in_stage, in_is_send_server, in_is_refresh, out_party_list, out_joker_list);
}

bool guild_party_info_mgr::check_party_set_enable(int32_t in_stage, int32_t in_slot, int32_t in_hero,
                                                  bool in_need_notice) {
  if (in_stage < 0 || in_slot < 0) return false;
  // A check on a region not used before adds it to the table, so it then turns up in index_list,
  // and reset_slot no longer answers 2 for an empty table.
  guild_party_info* party = get_item(in_stage, true);
  // The rules need somewhere to report changes, but a dry run's lists are simply dropped here.
  party_list party_changes, joker_changes;
  const auto result = party->party_set(in_slot, in_hero, true, true, &party_changes, &joker_changes);
  const bool succ = party_mgr::is_party_set_succ(result);
  if (!succ && in_need_notice) party_mgr::show_party_set_fail_notice(result, party->max_party_count());
  return succ;
}

bool guild_party_info_mgr::check_joker_set_enable(int32_t in_stage, int32_t in_slot, int32_t in_hero,
                                                  bool in_need_notice) {
  if (in_stage < 0 || in_slot < 0) return false;
  guild_party_info* party = get_item(in_stage, true);
  party_list party_changes, joker_changes;
  const auto result = party->joker_set(in_slot, in_hero, true, true, &party_changes, &joker_changes);
  const bool succ = party_mgr::is_joker_set_succ(result);
  if (!succ && in_need_notice) party_mgr::show_joker_set_fail_notice(result);
  return succ;
}

int guild_party_info_mgr::reset_slot(int32_t in_hero, int32_t in_except_stage_index, bool in_is_send_server) {
  // No hero means nothing to take out, so this counts as done even while the table is empty.
  if (in_hero == -1) return 1;
  if (items_.empty()) return 2;
  // The setters called below find an existing entry for each stage and therefore add nothing to
  // the list being walked. With regions 3, 5 and 8 and 5 as the exception, 3 and 8 are searched;
  // if clearing 8 fails, the result is 0 and 3 stays cleared.
  for (int32_t stage : items_.index_list()) {
    if (stage == in_except_stage_index) continue;
    const guild_party_info* party = find(stage);
    if (const int32_t slot = party->get_party_slot_index(in_hero); slot >= 0) {
      // The region event is switched off here and the map's team unit refresh is raised instead,
      // only after a party slot was cleared. The fail notice stays on, so a refused clearing is
      // shown to the player.
      if (party_set(stage, slot, -1, in_is_send_server, true, false) == 0) return 0;
      map::map_mgr::instance().dispatch_my_team_unit_refresh(stage);
    }
    // Looked up only now, so the search sees the entry as the party clearing left it.
    if (const int32_t slot = party->get_joker_slot_index(in_hero); slot >= 0)
      if (joker_set(stage, slot, -1, in_is_send_server, true, false) == 0) return 0;
  }
  return 1;
}

bool guild_party_info_mgr::is_party(int32_t in_hero) const {
  // The search gives a stage index, and 0 is a valid stage, hence the comparison with 0 instead of
  // a test for non-zero.
  return in_hero != -1 && items_.first([in_hero](const guild_party_info& p) { return p.is_party(in_hero); }) >= 0;
}

bool guild_party_info_mgr::is_party(int32_t in_stage, int32_t in_hero) const {
  const guild_party_info* party = find(in_stage);
  return party && in_hero != -1 && party->is_party(in_hero);
}

bool guild_party_info_mgr::is_joker(int32_t in_hero) const {
  return in_hero != -1 && items_.first([in_hero](const guild_party_info& p) { return p.is_joker(in_hero); }) >= 0;
}

bool guild_party_info_mgr::is_joker(int32_t in_stage, int32_t in_hero) const {
  const guild_party_info* party = find(in_stage);
  return party && in_hero != -1 && party->is_joker(in_hero);
}

int32_t guild_party_info_mgr::get_party_slot(int32_t in_stage, int32_t in_hero) const {
  const guild_party_info* party = find(in_stage);
  return party && in_hero != -1 ? party->get_party_slot_index(in_hero) : -1;
}

int32_t guild_party_info_mgr::get_party_hero_index(int32_t in_stage, int32_t in_slot) {
  // Reading a region that has no entry creates one, so this cannot be const. A negative slot skips
  // the lookup and leaves the table alone; it gives -1, as a negative stage does.
  const guild_party_info* party = in_slot < 0 ? nullptr : get_item(in_stage, true);
  return party ? party->get_party_hero_index(in_slot) : -1;
}

int32_t guild_party_info_mgr::get_joker_hero_index(int32_t in_stage, int32_t in_slot) {
  const guild_party_info* party = in_slot < 0 ? nullptr : get_item(in_stage, true);
  return party ? party->get_joker_hero_index(in_slot) : -1;
}

int32_t guild_party_info_mgr::get_stage_index(int32_t in_hero) const {
  if (in_hero == -1) return -1;
  return items_.first([in_hero](const guild_party_info& p) { return p.is_member(in_hero); });
}

int32_t guild_party_info_mgr::total_count() const {
  int32_t count = 0;
  // The regions' own counts are added up without matching heroes between regions.
  for (int32_t stage : items_.index_list()) count += find(stage)->total_count();
  return count;
}

bool guild_party_info_mgr::check_exception() {
  bool changed = false;
  for (int32_t stage : items_.index_list()) {
    // Fresh lists for each region keep one region's changes out of the next one's request.
    party_list party, joker;
    if (!items_.find(stage)->check_exception(ns_team::team_enum::MY_TEAM, &party, &joker)) continue;
    changed = true;
    // Sent directly and not through finish, so no region event is raised; the caller learns from
    // the result that something changed.
    guild_party_connect_mgr::instance().party_set(my_grade(), stage, &party, &joker);
  }
  return changed;
}

}  // namespace ns_guild_party
