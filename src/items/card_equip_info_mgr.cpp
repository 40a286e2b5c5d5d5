/*
 * Finds the deck for a team, scene and set and runs the follow-up work after it changes. For the
 * player's own team a change is written first, then the global buff and the display are refreshed,
 * the state is saved and, on request, the server is told. Enemy placements end after the write.
 * Lookups for a scene without a record give null, -1 or false. The buff refresh depends on the
 * current set already being stored, so the order of the steps matters.
 */
#include "items/card_equip_info_mgr.h"

#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "items/card_equip_connect_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_mgr.h"

namespace ns_card_equip {

namespace {

bool is_succ(equip_result in_result) { return card_equip_mgr::is_equip_succ(in_result); }

// Returns -1 while there is no scene manager, which callers pass on as a scene without decks.
int32_t current_party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index_for_party() : -1;
}

}  // namespace

// Every team value other than the enemy's leads to the player's manager, including NONE.
card_equip_info_mgr& card_equip_info_mgr::get_info_mgr(team_type in_team) {
  if (in_team == ns_team::team_enum::ENEMY_TEAM) return card_equip_info_mgr_enemy::instance();
  return card_equip_info_mgr_my::instance();
}

card_equip_info_mgr_my& card_equip_info_mgr_my::instance() {
  static card_equip_info_mgr_my mgr;
  return mgr;
}

card_equip_info_mgr_enemy& card_equip_info_mgr_enemy::instance() {
  static card_equip_info_mgr_enemy mgr;
  return mgr;
}

// Zero means that the scene gets no record at all. The scenes not named here share the default of
// five sets.
int32_t card_equip_info_mgr::set_count_of(int32_t in_scene) {
  if (in_scene == ns_scene::scene_enum::GUILD_BATTLE_MONSTER) return 0;
  if (in_scene == ns_scene::scene_enum::PVP_BASIC) return card_equip_enum::SET_COUNT_PVP_BASIC;
  if (in_scene == ns_scene::scene_enum::GUILD_BATTLE) return card_equip_enum::SET_COUNT_GUILD_BATTLE;
  return card_equip_enum::SET_COUNT;
}

// Null for a scene with zero sets, so the caller must be ready for a scene that has no record.
card_equip_info_mgr::record_ptr card_equip_info_mgr::make_record(int32_t in_scene) const {
  const int32_t sets = set_count_of(in_scene);
  if (sets == 0) return nullptr;
  return std::make_shared<card_equip_dungeon_info>(team(), in_scene, sets, card_equip_enum::MAX_SLOT_COUNT);
}

bool card_equip_info_mgr::reset() {
  // Builds the records if there are none yet, so a reset also works as first-time setup.
  if (index_list().empty()) init();
  for (int32_t scene : index_list()) {
    card_equip_dungeon_info* record = get_item(scene);
    record->reset();
    // Emptying a record does not touch its current set, so that is put back to 0 separately.
    record->set_current_set_index(0);
  }
  save();
  return true;
}

// Empties one scene's decks only: the current set stays and nothing is saved, unlike the full
// reset.
bool card_equip_info_mgr::reset_item(int32_t in_scene) {
  card_equip_dungeon_info* scene = get_item(in_scene);
  if (!scene) return false;
  scene->reset();
  return true;
}

// A negative set reaches the record unchanged and selects the scene's current set there.
card_equip_info* card_equip_info_mgr::get_equip_info(int32_t in_scene, int32_t in_set) const {
  card_equip_dungeon_info* scene = get_item(in_scene);
  return scene ? scene->get_item(in_set) : nullptr;
}

int32_t card_equip_info_mgr::get_inventory_index(int32_t in_scene, int32_t in_set, int32_t in_slot) const {
  // Without this check a negative set would quietly read from the current set.
  if (in_set < 0 || in_slot < 0) return -1;
  const card_equip_info* deck = get_equip_info(in_scene, in_set);
  return deck ? deck->get_inventory_index(in_slot) : -1;
}

int32_t card_equip_info_mgr::get_current_set_index(int32_t in_scene) const {
  const card_equip_dungeon_info* scene = get_item(in_scene);
  return scene ? scene->current_set_index() : -1;
}

// Switches the set locally first and then tells the server if asked to.
bool card_equip_info_mgr::set_current_set_index(int32_t in_scene, int32_t in_set, bool in_is_send_server) {
  card_equip_dungeon_info* scene = get_item(in_scene);
  // A set the scene does not have is refused outright: nothing is raised,
  // saved or reported, so the server never hears of a set that is not there.
  if (!scene || in_set < 0 || !scene->get_item(in_set)) return false;
  // Has to precede the refresh, which compares the given set with the stored current one; the
  // other way round, an unforced refresh would take the new set for one not in use and do nothing.
  scene->set_current_set_index(in_set);
  refresh_global_buff(false, in_scene, in_set);
  card_equip_mgr::instance().dispatch_equip_refresh(in_scene, in_set);
  save();
  if (in_is_send_server) card_equip_connect_mgr::instance().equip_set_set(in_scene, in_set);
  return true;
}

// Shared entry check for placing and for the dry run. Negative sets are refused, so a change must
// name its deck and cannot fall back on the current set. A slot beyond the deck passes here and is
// refused by the deck itself.
const card_equip_info* card_equip_info_mgr::deck_for(int32_t in_scene, int32_t in_set, int32_t in_slot) const {
  if (in_set < 0 || in_slot < 0 || in_scene < 0) return nullptr;
  return get_equip_info(in_scene, in_set);
}

// For callers that do not need the changes; the list lives just long enough to be sent.
bool card_equip_info_mgr::equip_set(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_inventory_index,
                                    bool in_is_send_server, bool in_is_show_fail_notice) {
  change_list fresh;
  return equip_set(in_scene, in_set, in_slot, in_inventory_index, in_is_send_server, in_is_show_fail_notice, &fresh);
}

// The change list serves both as the result for the caller and as the content of the request. It
// is sent whole, so entries already in it go out again with the new ones. An exchange adds two
// entries, so both slots reach the server in one request.
bool card_equip_info_mgr::equip_set(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_inventory_index,
                                    bool in_is_send_server, bool in_is_show_fail_notice, change_list* io_list) {
  auto* deck = const_cast<card_equip_info*>(deck_for(in_scene, in_set, in_slot));
  if (!deck || !io_list) return false;
  const equip_result result = deck->equip_set(in_slot, in_inventory_index, false, io_list);
  // A refused placement stops here, before the refresh, the save and the request.
  if (!is_succ(result)) {
    if (in_is_show_fail_notice) card_equip_mgr::show_equip_set_fail_notice(result, in_slot);
    return false;
  }
  // Enemy decks are neither saved nor sent and raise no display event.
  if (team() == ns_team::team_enum::ENEMY_TEAM) return true;
  refresh_global_buff(false, in_scene, in_set);
  card_equip_mgr::instance().dispatch_equip_item_refresh(in_scene, in_set);
  save();
  if (in_is_send_server) card_equip_connect_mgr::instance().equip_set(in_scene, in_set, io_list);
  return true;
}

// Asks the deck the same question as a real placement but with its check flag set, so rules and
// notices match while no slot is written and the list stays empty.
bool card_equip_info_mgr::chekc_equip_set_enable(int32_t in_scene, int32_t in_set, int32_t in_slot,
                                                 int32_t in_inventory_index, bool in_need_notice) const {
  auto* deck = const_cast<card_equip_info*>(deck_for(in_scene, in_set, in_slot));
  if (!deck) return false;
  change_list dry;
  const equip_result result = deck->equip_set(in_slot, in_inventory_index, true, &dry);
  if (is_succ(result)) return true;
  if (in_need_notice) card_equip_mgr::show_equip_set_fail_notice(result, in_slot);
  return false;
}

// Takes a card out of every set of one scene by placing -1 in its slot. Each set holding the card
// goes through equip_set separately, with its own refresh, save and request. A failure ends the
// loop, and sets emptied before it stay empty. A card found in no set still gives SUCC, while
// SUCC_EMPTY means the scene has no record or no sets.
card_equip_enum::reset_result card_equip_info_mgr::reset_slot(int32_t in_scene, int32_t in_inventory_index,
                                                              bool in_is_send_server) {
  using reset_result = card_equip_enum::reset_result;
  if (in_inventory_index < 0) return reset_result::SUCC;
  card_equip_dungeon_info* scene = get_item(in_scene);
  if (!scene || scene->index_list().empty()) return reset_result::SUCC_EMPTY;
  for (int32_t set : scene->index_list()) {
    const int32_t slot = scene->get_item(set)->get_slot_index(in_inventory_index);
    if (slot < 0) continue;
    if (!equip_set(in_scene, set, slot, -1, in_is_send_server, false)) return reset_result::FAIL;
  }
  return reset_result::SUCC;
}

// Clears the card from all scenes. The or-assignment keeps calling for each scene even after a
// hit, since the card may be in several. Nothing is saved or sent here.
bool card_equip_info_mgr::unequip_all(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  bool removed = false;
  for (int32_t scene : index_list()) removed |= get_item(scene)->unequip_all(in_inventory_index);
  // Forced and done once after the loop, because any of the changed decks may have been the one in
  // use.
  if (removed) refresh_global_buff(true);
  return removed;
}

bool card_equip_info_mgr::is_equipped(int32_t in_scene, int32_t in_set, int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return false;
  const card_equip_info* deck = get_equip_info(in_scene, in_set);
  return deck && deck->is_equipped(in_inventory_index);
}

// Looks through all sets of the scene, not just the current one.
bool card_equip_info_mgr::is_equipped(int32_t in_scene, int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return false;
  const card_equip_dungeon_info* scene = get_item(in_scene);
  return scene && scene->is_equipped(in_inventory_index);
}

bool card_equip_info_mgr::is_equipped(int32_t in_inventory_index) const {
  return get_equipped_scene_index(in_inventory_index) >= 0;
}

// Returns the first scene in list order that holds the card, so a card used in several scenes is
// reported for one of them only.
int32_t card_equip_info_mgr::get_equipped_scene_index(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return -1;
  for (int32_t scene : index_list())
    if (get_item(scene)->is_equipped(in_inventory_index)) return scene;
  return -1;
}

// Names just that first scene in the given colour; the text is empty for a card in no deck or
// without a scene manager.
std::string card_equip_info_mgr::str_equipped_info(int32_t in_inventory_index, std::string_view in_str_color) const {
  const int32_t scene = get_equipped_scene_index(in_inventory_index);
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scene < 0 || !scenes) return {};
  return util_mgr::instance().str_color(scenes->str_name(scene), in_str_color);
}

// Supplies the party scene and its current set, so for the player's manager the test of being in
// use is met even without force.
bool card_equip_info_mgr::refresh_global_buff(bool in_is_force) {
  const int32_t scene = current_party_scene();
  return refresh_global_buff(in_is_force, scene, get_current_set_index(scene));
}

// Recomputes the buff only when the changed deck is the one the party uses now, unless forced. A
// change to set 3 while set 0 is current returns false and leaves the buff alone.
bool card_equip_info_mgr_my::refresh_global_buff(bool in_is_force, int32_t in_scene, int32_t in_set) {
  const int32_t party_scene = current_party_scene();
  const bool is_current = in_scene == party_scene && in_set == get_current_set_index(party_scene);
  if (!in_is_force && !is_current) return false;
  return ns_card::card_mgr::instance().refresh_global_buff(in_scene, ns_team::team_enum::MY_TEAM, true);
}

}  // namespace ns_card_equip
