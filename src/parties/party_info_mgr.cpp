/*
 * Keeps the player's and the opponent's party sets per battle scene and runs what must follow when
 * one changes. A placement finds its set through set_for, lets the set apply its own rules, then
 * goes through after_change to the buffs, the refresh event, the server request and the notice.
 * The opponent's store stops after the slot change. Lookups go through get_item and get_party_info
 * and answer null, false or -1 when the scene or set is absent. Both stores are built on first use
 * and filled from the scene manager's battle scene list.
 */
#include "parties/party_info_mgr.h"

#include "abilities/chemistry_mgr.h"
#include "frame/battle_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/save_data_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_lang.h"
#include "goods/text_fill.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/party_connect_mgr.h"
#include "parties/party_links.h"
#include "parties/party_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/tutorial_info_mgr.h"

namespace ns_party {

namespace {

using S = ns_scene::scene_enum;

// Without a scene manager the answer is -1, which get_item turns into null, so the short is_party
// and is_joker forms then answer false.
int32_t current_party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index_for_party() : -1;
}

}  // namespace

// Only ENEMY_TEAM selects the opponent's store; any other value, NONE included, gets the player's.
party_info_mgr& party_info_mgr::get_info_mgr(team_type in_team) {
  if (in_team == ns_team::team_enum::ENEMY_TEAM) return party_info_mgr_enemy::instance();
  return party_info_mgr_my::instance();
}

// The static is constructed on the first call, and its constructor runs init, so that first call
// also decides which scene list the store starts from.
party_info_mgr_my& party_info_mgr_my::instance() {
  static party_info_mgr_my mgr;
  return mgr;
}

party_info_mgr_enemy& party_info_mgr_enemy::instance() {
  static party_info_mgr_enemy mgr;
  return mgr;
}

// A count of 0 means the scene gets no entry at all: init skips it and later lookups by that scene
// find nothing.
int32_t party_info_mgr::set_count_of(int32_t in_scene) {
  if (in_scene == S::GUILD_BATTLE_MONSTER) return 0;
  if (in_scene == S::PVP_BASIC) return party_enum::SET_COUNT_PVP_BASIC;
  if (in_scene == S::GUILD_BATTLE) return party_enum::SET_COUNT_GUILD_BATTLE;
  return party_enum::SET_COUNT;
}

// Rebuilds the store with new sets for each listed scene. Pointers obtained earlier from get_item
// or get_party_info must not be kept across this call, nor across reset and load_from_data, which
// both run it.
void party_info_mgr::init() {
  items_.reset();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // The old items are already dropped here, so without a scene manager the store stays empty until
  // init runs again through reset or load_from_data.
  if (!scenes) return;
  for (int32_t scene : scenes->battle_scene_index_list())
    if (const int32_t sets = set_count_of(scene); sets > 0)
      items_.add(scene, std::make_shared<party_dungeon_info>(scene, sets, party_enum::PARTY_SLOT_COUNT,
                                                             party_enum::MAX_PARTY_COUNT,
                                                             party_enum::JOKER_SLOT_COUNT));
}

bool party_info_mgr::reset() {
  init();
  save();
  return true;
}

bool party_info_mgr::save() { return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::PARTY); }

// Resets the scene's sets in memory only: no save, event or request follows, so a caller who wants
// those has to start them. False when the scene is not in the store.
bool party_info_mgr::reset_item(int32_t in_scene) {
  party_dungeon_info* scene = get_item(in_scene);
  return scene && scene->reset();
}

bool party_info_mgr::reset_item(int32_t in_scene, int32_t in_set) {
  // A negative set is stopped here because get_party_info would take -1 as the current set and
  // reset that one.
  party_info* set = in_set < 0 ? nullptr : get_party_info(in_scene, in_set);
  return set && set->reset();
}

// Lets each scene check its own sets and saves once at the end if at least one of them reported a
// change.
bool party_info_mgr::check_exception() {
  bool changed = false;
  // The |= form calls check_exception on each scene even after one has reported a change; a
  // short-circuiting || would leave the later scenes unchecked.
  for (int32_t scene : index_list()) changed |= get_item(scene)->check_exception(scene, team_);
  if (changed) save();
  return changed;
}

// The returned pointer is borrowed: the store keeps the shared_ptr that owns the scene's sets.
party_dungeon_info* party_info_mgr::get_item(int32_t in_scene) const {
  if (in_scene < 0) return nullptr;
  const auto* found = items_.find_item(in_scene);
  return found ? found->get() : nullptr;
}

// in_set is passed on unchecked so that -1 can stand for the scene's current set. Callers that
// need an explicit set must reject negatives first, as set_for does.
party_info* party_info_mgr::get_party_info(int32_t in_scene, int32_t in_set) const {
  const party_dungeon_info* scene = get_item(in_scene);
  return scene ? scene->get_item(in_set) : nullptr;
}

std::optional<std::vector<int32_t>> party_info_mgr::get_party_hero_list(int32_t in_scene, int32_t in_set) const {
  const party_info* set = get_party_info(in_scene, in_set);
  if (set == nullptr) return std::nullopt;
  std::vector<int32_t> heroes;
  // Empty slots are kept as -1 so that positions still match slot order: heroes 7 and 9 around an
  // empty middle slot give 7, -1, 9.
  for (const int32_t slot : set->party_index_list()) heroes.push_back(set->get_party_hero_index(slot));
  return heroes;
}

// Common gate for placements, checks and slot reads. Unlike get_party_info it refuses set -1, so a
// placement has to name its set. Only the lower bound of the slot is tested here.
party_info* party_info_mgr::set_for(int32_t in_scene, int32_t in_set, int32_t in_slot) const {
  if (in_set < 0 || in_slot < 0 || in_scene == -1) return nullptr;
  return get_party_info(in_scene, in_set);
}

// The result tells the caller whether to go on with requests and notices, not whether the change
// worked. The opponent's store answers false, and its callers then still report success because
// the slot has already changed.
bool party_info_mgr::after_change(int32_t in_scene, int32_t in_set, bool in_is_do_after_process) {
  if (team_ == ns_team::team_enum::ENEMY_TEAM) return false;
  if (in_is_do_after_process) {
    // Buffs are refreshed before the event goes out, so that listeners are told only once the
    // refresh has been called for.
    refresh_global_buff(false, in_scene, in_set);
    party_mgr::instance().dispatch_party_item_refresh(in_scene, in_set, false);
  }
  return true;
}

bool party_info_mgr::party_set(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_hero_index,
                               bool in_is_send_server, bool in_is_do_after_process, bool in_need_notice,
                               bool in_need_fail_notice) {
  // For callers that don't need the resulting lists; the full overload still requires somewhere to
  // put them, since it also sends them to the server.
  party_list party, joker;
  return party_set(in_scene, in_set, in_slot, in_hero_index, in_is_send_server, in_is_do_after_process,
                   in_need_notice, in_need_fail_notice, &party, &joker);
}

// Places a hero in a party slot, or empties the slot when in_hero_index is -1. The set decides
// whether the change is allowed; a refusal ends here with an optional notice and no event or
// request. The flags for sending, after-processing and notices are independent of each other, but
// in the opponent's store a successful change uses none of them.
bool party_info_mgr::party_set(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_hero_index,
                               bool in_is_send_server, bool in_is_do_after_process, bool in_need_notice,
                               bool in_need_fail_notice, party_list* out_party_list, party_list* out_joker_list) {
  party_info* set = set_for(in_scene, in_set, in_slot);
  if (!set) return false;
  const bool is_equip = in_hero_index != -1;
  // Read before the change, because a removal leaves nothing in the slot to name. With hero 15 in
  // the slot and in_hero_index -1, notice_hero is 15 and the unequip text is shown.
  const int32_t notice_hero = is_equip ? in_hero_index : set->get_party_hero_index(in_slot);
  // The false asks for the real change; check_party_set_enable makes the same call with true. The
  // set fills both lists, which are then the content of the request.
  const auto result = set->party_set(in_slot, in_hero_index, is_party_member_need(in_scene), false, out_party_list,
                                     out_joker_list);
  if (!party_mgr::is_party_set_succ(result)) {
    if (in_need_fail_notice) party_mgr::show_party_set_fail_notice(result, set->max_party_count());
    return false;
  }
  // False means the opponent's store: the slot has changed, so the call succeeded, but nothing is
  // sent or shown.
  if (!after_change(in_scene, in_set, in_is_do_after_process)) return true;
  if (in_is_send_server) party_connect_mgr::instance().party_set(in_scene, in_set, out_party_list, out_joker_list);
  if (in_need_notice) show_equip_notice(notice_hero, is_equip);
  return true;
}

bool party_info_mgr::joker_set(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_hero_index,
                               bool in_is_send_server, bool in_is_do_after_process, bool in_need_fail_notice) {
  party_list party, joker;
  return joker_set(in_scene, in_set, in_slot, in_hero_index, in_is_send_server, in_is_do_after_process,
                   in_need_fail_notice, &party, &joker);
}

// Joker counterpart of party_set, with the same gate, refusal and follow-up order. It has no equip
// notice, and a success in the player's store also pushes the JOKER tutorial data.
bool party_info_mgr::joker_set(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_hero_index,
                               bool in_is_send_server, bool in_is_do_after_process, bool in_need_fail_notice,
                               party_list* out_party_list, party_list* out_joker_list) {
  party_info* set = set_for(in_scene, in_set, in_slot);
  if (!set) return false;
  const auto result = set->joker_set(in_slot, in_hero_index, is_party_member_need(in_scene), false, out_party_list,
                                     out_joker_list);
  if (!party_mgr::is_joker_set_succ(result)) {
    if (in_need_fail_notice) party_mgr::show_joker_set_fail_notice(result);
    return false;
  }
  if (!after_change(in_scene, in_set, in_is_do_after_process)) return true;
  // The request carries the party list as well as the joker list, so both kinds of placement share
  // one message.
  if (in_is_send_server) party_connect_mgr::instance().party_set(in_scene, in_set, out_party_list, out_joker_list);
  ns_tutorial::tutorial_info_mgr::instance().push_data(ns_tutorial::tutorial_enum::JOKER, true, true);
  return true;
}

// Asks the set for its verdict on a placement without running after_change, so no buffs, events or
// requests follow. The answer holds only for the set as it stands now; party_set asks again when
// the placement is made.
bool party_info_mgr::check_party_set_enable(int32_t in_scene, int32_t in_set, int32_t in_slot,
                                            int32_t in_hero_index, bool in_need_notice) const {
  party_info* set = set_for(in_scene, in_set, in_slot);
  if (!set) return false;
  party_list party, joker;
  // The lists are scratch space for the call and are thrown away; the true marks this as a check.
  const auto result = set->party_set(in_slot, in_hero_index, is_party_member_need(in_scene), true, &party, &joker);
  if (party_mgr::is_party_set_succ(result)) return true;
  if (in_need_notice) party_mgr::show_party_set_fail_notice(result, set->max_party_count());
  return false;
}

// Same check for a joker slot; only the refusal notice differs, as it needs no party size.
bool party_info_mgr::check_joker_set_enable(int32_t in_scene, int32_t in_set, int32_t in_slot,
                                            int32_t in_hero_index, bool in_need_notice) const {
  party_info* set = set_for(in_scene, in_set, in_slot);
  if (!set) return false;
  party_list party, joker;
  const auto result = set->joker_set(in_slot, in_hero_index, is_party_member_need(in_scene), true, &party, &joker);
  if (party_mgr::is_joker_set_succ(result)) return true;
  if (in_need_notice) party_mgr::show_joker_set_fail_notice(result);
  return false;
}

// Takes a hero out of each set of the scene. It stops at the first FAIL, and sets handled before
// that stay changed. An arena set, which must keep a party hero, can refuse the removal and so
// cause this.
party_info_mgr::reset_result party_info_mgr::reset_slot(int32_t in_scene, int32_t in_hero_index,
                                                        bool in_is_send_server) {
  // -1 is no hero, so there is nothing to take out and the call counts as done.
  if (in_hero_index == -1) return reset_result::SUCC;
  const party_dungeon_info* scene = get_item(in_scene);
  if (!scene || scene->index_list().empty()) return reset_result::SUCC_EMPTY;
  for (int32_t set : scene->index_list())
    if (reset_slot(in_scene, set, in_hero_index, in_is_send_server) == reset_result::FAIL) return reset_result::FAIL;
  return reset_result::SUCC;
}

// Takes a hero out of one set, from the party slot and from the joker slot if found there. A
// negative set is tested first, so set -1 with hero -1 gives FAIL, not SUCC. A set that isn't
// there is SUCC_EMPTY, which the scene-wide overload doesn't treat as a failure.
party_info_mgr::reset_result party_info_mgr::reset_slot(int32_t in_scene, int32_t in_set, int32_t in_hero_index,
                                                        bool in_is_send_server) {
  if (in_set < 0) return reset_result::FAIL;
  if (in_hero_index == -1) return reset_result::SUCC;
  const party_info* set = get_party_info(in_scene, in_set);
  if (!set) return reset_result::SUCC_EMPTY;
  if (const int32_t slot = set->get_party_slot_index(in_hero_index); slot >= 0)
    if (!party_set(in_scene, in_set, slot, -1, in_is_send_server, false, false, false)) return reset_result::FAIL;
  // Looked up only after the party removal, so the slot comes from the set as that removal left
  // it.
  if (const int32_t slot = set->get_joker_slot_index(in_hero_index); slot >= 0)
    if (!joker_set(in_scene, in_set, slot, -1, in_is_send_server, false, false)) return reset_result::FAIL;
  return reset_result::SUCC;
}

// Switches the scene's current set. False also covers choosing the set that is already current, so
// it means that nothing changed rather than that something went wrong.
bool party_info_mgr::set_current_set_index(int32_t in_scene, int32_t in_set, bool in_is_send_server, bool in_is_save,
                                           bool in_is_check_empty) {
  party_dungeon_info* scene = get_item(in_scene);
  if (!scene || in_set < 0 || in_set == scene->current_set_index()) return false;
  // A set the scene does not have is refused outright: nothing is raised or
  // sent, so the server never hears of a set that is not there.
  if (!scene->get_item(in_set)) return false;
  // Only the arena refuses an empty set, and only when the caller asks for the test.
  if (in_scene == S::PVP_BASIC && in_is_check_empty && scene->is_empty(in_set)) {
    ns_notice::notice_mgr::instance().show_error_notice("PARTY_ERROR_MIN");
    return false;
  }
  // Must come before refresh_global_buff, which compares in_set with the current set and would
  // otherwise skip the hero, soldier and equipment buffs of the newly chosen set.
  scene->set_current_set_index(in_set);
  if (team_ == ns_team::team_enum::ENEMY_TEAM) return true;
  refresh_global_buff(false, in_scene, in_set);
  party_mgr::instance().dispatch_party_refresh(in_scene, in_set, false);
  if (in_is_save) save();
  if (in_is_send_server) party_connect_mgr::instance().party_set_set(in_scene, in_set);
  return true;
}

void party_info_mgr::show_equip_notice(int32_t in_hero_index, bool in_is_equip) const {
  if (in_hero_index == -1) return;
  const ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  const auto row = heroes.get_data(in_hero_index);
  // A hero without a data row, like a missing text below, drops the notice silently; the placement
  // itself is already done.
  if (!row) return;
  std::string text = lang_mgr::instance().get_text(in_is_equip ? "DEPLOY_NOTICE" : "UNEQUIP_NOTICE");
  if (text.empty()) return;
  ns_goods::fill_text(text, "{0}", heroes.str_name(in_hero_index));
  ns_goods::fill_text(text, "{1}", util_lang::instance().str_name_sub_type2(row->name_sub_type()));
  ns_notice::notice_mgr::instance().show_notice(text);
}

int32_t party_info_mgr::get_current_set_index(int32_t in_scene) const {
  const party_dungeon_info* scene = get_item(in_scene);
  return scene ? scene->current_set_index() : -1;
}

bool party_info_mgr::is_member(int32_t in_scene, int32_t in_set, int32_t in_hero_index) const {
  // -1 also marks an empty slot, so it is answered here and never reaches the set, where it could
  // match a vacancy. is_party and is_joker do the same.
  const party_info* set = in_hero_index == -1 ? nullptr : get_party_info(in_scene, in_set);
  return set && set->is_member(in_hero_index);
}

bool party_info_mgr::is_party(int32_t in_scene, int32_t in_set, int32_t in_hero_index) const {
  const party_info* set = in_hero_index == -1 ? nullptr : get_party_info(in_scene, in_set);
  return set && set->is_party(in_hero_index);
}

bool party_info_mgr::is_joker(int32_t in_scene, int32_t in_set, int32_t in_hero_index) const {
  const party_info* set = in_hero_index == -1 ? nullptr : get_party_info(in_scene, in_set);
  return set && set->is_joker(in_hero_index);
}

// The -1 picks the scene's current set.
bool party_info_mgr::is_party(int32_t in_hero_index) const { return is_party(current_party_scene(), -1, in_hero_index); }

bool party_info_mgr::is_joker(int32_t in_hero_index) const { return is_joker(current_party_scene(), -1, in_hero_index); }

// Shared search behind is_party_include_all and is_joker_include_all; the member pointer chooses
// which test each set runs. It stops at the first set that holds the hero.
bool party_info_mgr::holds_in_any_set(int32_t in_scene, int32_t in_hero_index,
                                      bool (party_info_abstract::*in_holds)(int32_t) const) const {
  const party_dungeon_info* scene = get_item(in_scene);
  if (!scene || in_hero_index == -1) return false;
  for (int32_t set : scene->index_list())
    if ((scene->get_item(set)->*in_holds)(in_hero_index)) return true;
  return false;
}

bool party_info_mgr::is_party_include_all(int32_t in_scene, int32_t in_hero_index) const {
  return holds_in_any_set(in_scene, in_hero_index, &party_info_abstract::is_party);
}

bool party_info_mgr::is_joker_include_all(int32_t in_scene, int32_t in_hero_index) const {
  return holds_in_any_set(in_scene, in_hero_index, &party_info_abstract::is_joker);
}

// A missing set answers false, so false alone doesn't prove that a hero is placed.
bool party_info_mgr::is_party_empty(int32_t in_scene, int32_t in_set) const {
  const party_info* set = get_party_info(in_scene, in_set);
  return set && set->is_party_empty();
}

// Accepts set -1 for the current set, because it goes through get_party_info.
int32_t party_info_mgr::get_party_slot(int32_t in_scene, int32_t in_set, int32_t in_hero_index) const {
  const party_info* set = get_party_info(in_scene, in_set);
  return set ? set->get_party_slot_index(in_hero_index) : -1;
}

// Goes through set_for, so set -1 gives -1 here instead of the current set's hero. A result of -1
// can mean an empty slot or a missing set.
int32_t party_info_mgr::get_party_hero_index(int32_t in_scene, int32_t in_set, int32_t in_slot) const {
  const party_info* set = set_for(in_scene, in_set, in_slot);
  return set ? set->get_party_hero_index(in_slot) : -1;
}

int32_t party_info_mgr::get_joker_hero_index(int32_t in_scene, int32_t in_set, int32_t in_slot) const {
  const party_info* set = set_for(in_scene, in_set, in_slot);
  return set ? set->get_joker_hero_index(in_slot) : -1;
}

// Highest level among the party heroes of the scene's current set; jokers aren't counted. Scene -1
// stands for the current party scene.
int32_t party_info_mgr::find_hero_highest_lv(int32_t in_scene, int32_t) const {
  const party_info* set = get_party_info(in_scene == -1 ? current_party_scene() : in_scene, -1);
  const ns_unit::hero::hero_info_mgr* heroes = battle_mgr::instance().get_hero_info_mgr(team_);
  if (!set || !heroes) return -1;
  // Stays -1 when no slot yields a hero. Levels 12 and 30 with an empty slot between them give 30.
  int32_t highest = -1;
  for (int32_t slot : set->party_index_list()) {
    const int32_t index = set->get_party_hero_index(slot);
    if (index == -1) continue;
    if (const auto hero = heroes->get_item(static_cast<ns_unit::hero::hero_enum::index>(index)))
      highest = std::max(highest, hero->lv());
  }
  return highest;
}

// Refreshes the team-wide buffs after a change. True means the full refresh ran; false means only
// the chemistry part did.
bool party_info_mgr_my::refresh_global_buff(bool in_is_force, int32_t in_scene, int32_t in_set) {
  constexpr auto team = ns_team::team_enum::MY_TEAM;
  // Runs before the test below, so chemistry is refreshed even for a set that isn't in use.
  ns_chemistry::chemistry_mgr::instance().refresh_global_buff(in_scene, team, true);
  if (!in_is_force) {
    const int32_t party_scene = current_party_scene();
    const int32_t current = get_item(in_scene) ? get_current_set_index(in_scene) : -1;
    // The remaining buffs follow the set in use, so a change elsewhere ends here unless forced. If
    // set 0 is current in the party scene, a change to its set 1 returns false.
    if (in_scene != party_scene || in_set != current) return false;
  }
  ns_unit::hero::hero_mgr::instance().refresh_global_buff(true, false);
  // The soldier link is optional, and calling an empty std::function would throw, so it is tested
  // first.
  if (const auto& soldiers = party_links::instance().soldier_refresh_global_buff) soldiers(in_scene, team);
  ns_equipment::equipment_mgr::instance().refresh_global_buff(in_scene, team, false, true, false);
  return true;
}

}  // namespace ns_party
