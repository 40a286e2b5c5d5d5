/*
 * Keeps, for the player and for the opponent, a tree of battle scene, hero and slot that tells
 * which inventory index stands there and on which cell. Server rows enter through
 * load_from_server(), which only writes, while equip_set() asks is_enable_equip(), writes the
 * slot, refreshes buffs, raises events and then optionally saves, sends and notifies. The two
 * singletons share this code and differ in their team and in the rule that the player's one
 * overrides. The scenes come from init(), so lookups for a scene it did not add find nothing.
 */
#include "heroes/soldier_equip_info_mgr.h"

#include "frame/lang_mgr.h"
#include "frame/save_data_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_lang.h"
#include "frame/util_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_equip_connect_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/notice_mgr.h"
#include "units/util_str.h"

namespace ns_soldier_equip {

namespace {

using ns_unit::soldier::soldier_mgr;

bool any_minus_one(int32_t in_scene, int32_t in_hero, int32_t in_slot) {
  return in_scene == -1 || in_hero == -1 || in_slot < 0;
}

bool refuse_with(const char* in_key) {
  ns_notice::notice_mgr::instance().show_error_notice(in_key);
  return false;
}

// Null means the result has no text of its own, as for FAIL_NOT_EXIST, so the caller must test the
// key before showing it.
const char* notice_of(soldier_equip_enum::equip_result in_result) {
  switch (in_result) {
    case soldier_equip_enum::FAIL_POS: return "SOLDIER_EQUIP_FAIL_POS";
    case soldier_equip_enum::FAIL_SLOT_SPECIAL: return "SOLDIER_EQUIP_FAIL_SLOT_SPECIAL";
    case soldier_equip_enum::FAIL_SLOT_NORMAL: return "SOLDIER_EQUIP_FAIL_SLOT_NORMAL";
    default: return nullptr;
  }
}

}  // namespace

soldier_equip_info_mgr& soldier_equip_info_mgr::get_info_mgr(int32_t in_team) {
  if (in_team == ns_team::team_enum::ENEMY_TEAM) return soldier_equip_info_mgr_enemy::instance();
  return soldier_equip_info_mgr_my::instance();
}

// Built on the first call, when the constructor runs init(). If no scene manager exists by then,
// the store holds no scenes until init() runs again.
soldier_equip_info_mgr_my& soldier_equip_info_mgr_my::instance() {
  static soldier_equip_info_mgr_my mgr;
  return mgr;
}

soldier_equip_info_mgr_enemy& soldier_equip_info_mgr_enemy::instance() {
  static soldier_equip_info_mgr_enemy mgr;
  return mgr;
}

// Old records go first, even when no scene manager can list new scenes, so pointers from
// get_item() or get_equip_info() must not be kept across this call.
void soldier_equip_info_mgr::init() {
  items_.reset();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return;
  for (int32_t scene : scenes->battle_scene_index_list())
    items_.add(scene, std::make_shared<soldier_equip_dungeon_info>(scene, soldier_equip_enum::MAX_SLOT_COUNT));
}

bool soldier_equip_info_mgr::reset() {
  init();
  save();
  return true;
}

bool soldier_equip_info_mgr::save() {
  return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::SOLDIER_EQUIP);
}

void soldier_equip_info_mgr::reset_item(int32_t in_scene) {
  if (soldier_equip_dungeon_info* scene = get_item(in_scene)) scene->reset();
}

soldier_equip_dungeon_info* soldier_equip_info_mgr::get_item(int32_t in_scene) const {
  if (in_scene < 0) return nullptr;
  const auto* found = items_.find_item(in_scene);
  return found ? found->get() : nullptr;
}

// With in_is_add a hero without a record gets one with default cells; without it the result may be
// null, so plain reads leave the store as it is.
soldier_equip_info* soldier_equip_info_mgr::get_equip_info(int32_t in_scene, int32_t in_hero, bool in_is_add) const {
  if (in_scene == -1 || in_hero == -1) return nullptr;
  soldier_equip_dungeon_info* scene = get_item(in_scene);
  return scene ? scene->get_item(in_hero, in_is_add) : nullptr;
}

bool soldier_equip_info_mgr::load_from_server(int32_t in_scene, int32_t in_hero, int32_t in_slot,
                                              int32_t in_inventory_index, int32_t in_pos_type) {
  // The cell must lie in 0 to END - 1 and the index must not be negative, so a row can fill a slot
  // but not empty it. Checking before get_equip_info() keeps a bad row from adding a record.
  if (in_pos_type < 0 || in_pos_type >= soldier_equip_enum::END || in_inventory_index < 0 ||
      any_minus_one(in_scene, in_hero, in_slot))
    return false;
  soldier_equip_info* record = get_equip_info(in_scene, in_hero, true);
  if (!record || !record->equip_set(in_slot, in_inventory_index)) return false;
  // The result is left aside because pos_type_set() also answers false when the slot already has
  // that cell. A cell held by another slot is swapped, so that slot takes this one's old cell.
  record->pos_type_set(in_slot, static_cast<pos_type>(in_pos_type), false);
  return true;
}

bool soldier_equip_info_mgr::equip_set(int32_t in_scene, int32_t in_hero, int32_t in_slot, int32_t in_inventory_index,
                                       bool in_is_save, bool in_is_send_server, bool in_is_show_notice) {
  if (any_minus_one(in_scene, in_hero, in_slot)) return false;
  soldier_equip_info* record = get_equip_info(in_scene, in_hero, true);
  if (!record || !is_enable_equip(in_scene, in_hero, in_slot, in_inventory_index)) return false;
  // Read before the write, since afterwards the removed soldier is no longer known.
  const int32_t previous = record->get_inventory_index(in_slot);
  if (!record->equip_set(in_slot, in_inventory_index)) return false;
  const int32_t placed = record->get_inventory_index(in_slot);
  refresh_global_buff(false, in_scene);
  soldier_equip_mgr::instance().dispatch_equip_refresh(in_scene, in_hero);
  // The soldier that left has priority: replacing 4 by 5 selects 4, filling an empty slot with 4
  // selects 4, and emptying an empty slot selects -1.
  soldier_mgr::instance().dispatch_select(previous >= 0 ? previous : placed);
  if (in_is_save) save();
  if (in_is_send_server)
    soldier_equip_connect_mgr::instance().equip_set(in_scene, in_hero, in_slot, placed, record->get_pos_type(in_slot));
  // Filling reports the new soldier, emptying the removed one. With both at -1,
  // show_equip_notice() returns without a text.
  if (in_is_show_notice) show_equip_notice(placed >= 0 ? placed : previous, placed >= 0);
  return true;
}

bool soldier_equip_info_mgr::pos_set(int32_t in_scene, int32_t in_hero, int32_t in_slot, pos_type in_pos_type,
                                     bool in_is_save) {
  if (any_minus_one(in_scene, in_hero, in_slot)) return false;
  soldier_equip_info* record = get_equip_info(in_scene, in_hero, true);
  if (!record) return false;
  record->pos_type_set(in_slot, in_pos_type, team() == ns_team::team_enum::MY_TEAM);
  soldier_equip_mgr::instance().dispatch_equip_refresh(in_scene, in_hero);
  if (in_is_save) save();
  return true;
}

// Writes the records directly, so no rule, event, buff refresh, save or notice runs as it would in
// equip_set(). One request covers all scenes, and only the player's store sends it.
bool soldier_equip_info_mgr::unequip_all(int32_t in_inventory_index, bool in_is_send_server) {
  if (in_inventory_index < 0) return false;
  for (int32_t scene : index_list()) {
    soldier_equip_info* record = get_item(scene)->get_item_using_inventory_index(in_inventory_index);
    if (record) record->equip_set(record->get_slot_index(in_inventory_index), -1);
  }
  if (in_is_send_server && team() == ns_team::team_enum::MY_TEAM)
    soldier_equip_connect_mgr::instance().unequip_all(in_inventory_index);
  return true;
}

// A soldier may stand in several scenes at once; the first in index_list() order wins.
int32_t soldier_equip_info_mgr::get_equipped_scene_index(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return -1;
  for (int32_t scene : index_list())
    if (get_item(scene)->is_equipped(in_inventory_index)) return scene;
  return -1;
}

int32_t soldier_equip_info_mgr::get_hero_index(int32_t in_inventory_index) const {
  return get_hero_index(get_equipped_scene_index(in_inventory_index), in_inventory_index);
}

int32_t soldier_equip_info_mgr::get_hero_index(int32_t in_scene, int32_t in_inventory_index) const {
  if (in_scene == -1 || in_inventory_index < 0) return -1;
  const soldier_equip_dungeon_info* scene = get_item(in_scene);
  return scene ? scene->get_hero_index(in_inventory_index) : -1;
}

int32_t soldier_equip_info_mgr::get_inventory_index(int32_t in_scene, int32_t in_hero, int32_t in_slot) const {
  const soldier_equip_info* record = get_equip_info(in_scene, in_hero, false);
  return record ? record->get_inventory_index(in_slot) : -1;
}

bool soldier_equip_info_mgr::is_equipped(int32_t in_scene, int32_t in_inventory_index) const {
  const soldier_equip_dungeon_info* scene = get_item(in_scene);
  return scene && scene->is_equipped(in_inventory_index);
}

// The hero is looked up within the scene found first, so both parts name the same placement. A
// hero without a table row leaves only the scene in brackets.
std::string soldier_equip_info_mgr::str_equipped_info(int32_t in_inventory_index,
                                                      std::string_view in_str_color) const {
  const int32_t scene = get_equipped_scene_index(in_inventory_index);
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scene < 0 || !scenes) return {};
  const auto hero = ns_unit::hero::hero_mgr::instance().get_data(get_hero_index(scene, in_inventory_index));
  const std::string text = (hero ? hero->name() : std::string()) + "(" + scenes->str_name(scene) + ")";
  return util_mgr::instance().str_color(text, in_str_color);
}

// Accepts everything. The opponent's store keeps this version, so its equip_set() needs no owned
// hero or soldier.
bool soldier_equip_info_mgr::is_enable_equip(int32_t, int32_t, int32_t, int32_t) const { return true; }

bool soldier_equip_info_mgr_my::is_enable_equip(int32_t in_scene, int32_t in_hero, int32_t in_slot,
                                                int32_t in_inventory_index) const {
  // A negative index asks to empty the slot, which needs no owned hero, open slot or soldier.
  if (in_inventory_index < 0) return true;
  ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  const auto hero = ns_unit::hero::hero_info_mgr_my::instance().get_item(
      static_cast<ns_unit::hero::hero_enum::index>(in_hero));
  if (!hero) return refuse_with("HERO_NOT_EXIST");
  if (!heroes.is_soldier_slot_unlock(hero.get(), in_slot)) return false;
  const auto hero_row = heroes.get_data(in_hero);
  if (!hero_row) return refuse_with("HERO_NOT_EXIST");
  const auto soldier = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(in_inventory_index);
  const auto soldier_row = soldier ? soldier_mgr::instance().get_data(soldier->soldier_index()) : nullptr;
  if (!soldier_row) return refuse_with("SOLDIER_NOT_EXIST");
  const soldier_equip_enum::equip_result result =
      soldier_equip_mgr::is_enable_equip(hero_row.get(), soldier_row.get(), in_slot);
  // Tested last, so a soldier that breaks the slot rule gets that notice first. Only this scene
  // counts, but any slot in it does: placing a soldier again where it already stands is refused.
  if (result == soldier_equip_enum::SUCC)
    return is_equipped(in_scene, in_inventory_index) ? refuse_with("SOLDIER_ALREADY_EQUIPPED") : true;
  const char* key = notice_of(result);
  return key ? refuse_with(key) : false;
}

bool soldier_equip_info_mgr::refresh_global_buff(bool in_is_force, int32_t in_scene) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without force, a change in a scene other than the party's leaves the buffs alone. A forced
  // call goes on even without a scene manager.
  if (!in_is_force && (!scenes || in_scene != scenes->current_battle_scene_index_for_party())) return false;
  return soldier_mgr::instance().refresh_global_buff(in_scene, team(), false, true, false) == 1;
}

bool soldier_equip_info_mgr::show_equip_notice(int32_t in_inventory_index, bool in_is_placed) const {
  if (in_inventory_index < 0) return false;
  const auto soldier = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(in_inventory_index);
  const auto row = soldier ? soldier_mgr::instance().get_data(soldier->soldier_index()) : nullptr;
  if (!row) return false;
  std::string text = lang_mgr::instance().get_text(in_is_placed ? "DEPLOY_NOTICE" : "UNEQUIP_NOTICE");
  text = ns_unit::util_str::replace(text, "{0}", row->name());
  text = ns_unit::util_str::replace(text, "{1}", util_lang::instance().str_name_sub_type2(row->name_sub_type()));
  return !text.empty() && ns_notice::notice_mgr::instance().show_notice(text);
}

bool soldier_equip_info_mgr::check_exception() {
  bool changed = false;
  // The |= keeps the check running for each scene after the first change; a short-circuiting ||
  // would leave later scenes unchecked.
  for (int32_t scene : index_list()) changed |= get_item(scene)->check_exception(team());
  if (changed) save();
  return changed;
}

}  // namespace ns_soldier_equip
