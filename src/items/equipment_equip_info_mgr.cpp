/*
 * Runs the wear rules and lookups over scene, hero and slot for two singleton stores, the player's
 * and the opponent's. A change through `equip_set` passes the argument check, the equip rule, the
 * slot write, the buff refresh, the save and, if wanted, the request, in that order; server rows
 * go straight to the slot write. The player's store overrides the rule and the buff refresh.
 * Reverse lookups walk the scenes in list order and answer with the first match.
 */
#include "items/equipment_equip_info_mgr.h"

#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "heroes/hero_data.h"
#include "heroes/hero_mgr.h"
#include "items/equipment_data.h"
#include "items/equipment_equip_connect_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"

namespace ns_equipment_equip {

namespace {

// Covers the three keys only. The inventory index is left to each caller, because a negative one
// means "empty the slot" in `equip_set` but is refused elsewhere.
bool any_minus_one(int32_t in_scene, int32_t in_hero, int32_t in_type) {
  return in_scene == -1 || in_hero == -1 || in_type == -1;
}

}  // namespace

equipment_equip_info_mgr& equipment_equip_info_mgr::get_info_mgr(int32_t in_team) {
  if (in_team == ns_team::team_enum::ENEMY_TEAM) return equipment_equip_info_mgr_enemy::instance();
  return equipment_equip_info_mgr_my::instance();
}

equipment_equip_info_mgr_my& equipment_equip_info_mgr_my::instance() {
  static equipment_equip_info_mgr_my mgr;
  return mgr;
}

equipment_equip_info_mgr_enemy& equipment_equip_info_mgr_enemy::instance() {
  static equipment_equip_info_mgr_enemy mgr;
  return mgr;
}

void equipment_equip_info_mgr::reset_item(int32_t in_scene) {
  if (equipment_equip_dungeon_info* scene = get_item(in_scene)) scene->reset();
}

// Although const, this can add a hero record when `in_is_add` is set: the scene is reached through
// a pointer, so constness does not extend to it.
equipment_equip_info* equipment_equip_info_mgr::get_equip_info(int32_t in_scene, int32_t in_hero,
                                                               bool in_is_add) const {
  equipment_equip_dungeon_info* scene = get_item(in_scene);
  return scene ? scene->get_item(in_hero, in_is_add) : nullptr;
}

bool equipment_equip_info_mgr::load_from_server(int32_t in_scene, int32_t in_hero, int32_t in_type,
                                                int32_t in_inventory_index) {
  // A negative index is refused here, so a server row can fill a slot but not empty one.
  if (in_inventory_index < 0 || any_minus_one(in_scene, in_hero, in_type)) return false;
  equipment_equip_info* record = get_equip_info(in_scene, in_hero, true);
  return record && record->equip_set(in_type, in_inventory_index);
}

bool equipment_equip_info_mgr::equip_set(int32_t in_scene, int32_t in_hero, int32_t in_type,
                                         int32_t in_inventory_index, bool in_is_send_server) {
  if (any_minus_one(in_scene, in_hero, in_type)) return false;
  // The record is made before the rule is asked, so a refused change can leave the hero with a
  // new, empty record.
  equipment_equip_info* record = get_equip_info(in_scene, in_hero, true);
  if (!record || !is_enable_equip(in_scene, in_hero, in_type, in_inventory_index)) return false;
  // Buffs, save and request follow only after a successful write, so they work from the new slot
  // value.
  if (!record->equip_set(in_type, in_inventory_index)) return false;
  // The result is ignored on purpose of the flow: false only says that no buffs were rebuilt, as
  // for a scene that is not the current one, and the change still counts.
  refresh_global_buff(in_scene);
  save();
  // The return value tells about the local change only. It stays true when the request could not
  // be queued; a refusal from the server is dealt with later by the answer handler.
  if (in_is_send_server) equipment_equip_connect_mgr::instance().equip_set(in_scene, in_hero, in_type, in_inventory_index);
  return true;
}

int32_t equipment_equip_info_mgr::get_inventory_index(int32_t in_scene, int32_t in_hero, int32_t in_type) const {
  if (any_minus_one(in_scene, in_hero, in_type)) return -1;
  // Passes false so that reading does not create records. An absent record and an empty slot both
  // give -1.
  const equipment_equip_info* record = get_equip_info(in_scene, in_hero, false);
  return record ? record->get_inventory_index(in_type) : -1;
}

int32_t equipment_equip_info_mgr::get_equipped_scene_index(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return -1;
  for (int32_t scene : index_list())
    if (get_item(scene)->is_equipped(in_inventory_index)) return scene;
  return -1;
}

int32_t equipment_equip_info_mgr::get_hero_index(int32_t in_inventory_index) const {
  // For an item nobody wears the scene is -1, so this relies on `get_item` answering null for that
  // key.
  const equipment_equip_dungeon_info* scene = get_item(get_equipped_scene_index(in_inventory_index));
  return scene ? scene->get_hero_index(in_inventory_index) : -1;
}

int32_t equipment_equip_info_mgr::get_hero_index(int32_t in_scene, int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return -1;
  if (in_scene == -1) return get_hero_index(in_inventory_index);
  const equipment_equip_dungeon_info* scene = get_item(in_scene);
  return scene ? scene->get_hero_index(in_inventory_index) : -1;
}

bool equipment_equip_info_mgr::is_equipped(int32_t in_scene, int32_t in_inventory_index) const {
  const equipment_equip_dungeon_info* scene = get_item(in_scene);
  return scene && scene->is_equipped(in_inventory_index);
}

bool equipment_equip_info_mgr::is_equipped(int32_t in_scene, int32_t in_hero, int32_t in_type,
                                           int32_t in_inventory_index) const {
  // Hero and type need no test here: hero -1 yields no record, and a negative type yields no slot,
  // so both end in false.
  if (in_scene == -1 || in_inventory_index < 0) return false;
  const equipment_equip_info* record = get_equip_info(in_scene, in_hero, false);
  return record && record->is_equipped(in_type, in_inventory_index);
}

bool equipment_equip_info_mgr::unequip_all(int32_t in_type, int32_t in_inventory_index, bool in_is_save) {
  if (in_type == -1 || in_inventory_index < 0) return false;
  bool changed = false;
  // `|=` still calls `unequip_all` for every scene after the first change; a short-circuiting `||`
  // with `changed` on the left would skip the remaining scenes.
  for (int32_t scene : index_list()) changed |= get_item(scene)->unequip_all(in_type, in_inventory_index);
  if (!changed) return false;
  // One refresh for all scenes together. Scene -1 is not held back by the current-scene test in
  // the player's store. No request is sent from here, so telling the server is up to the caller.
  refresh_global_buff(-1);
  if (in_is_save) save();
  return true;
}

std::string equipment_equip_info_mgr::str_equipped_info(int32_t in_inventory_index,
                                                        std::string_view in_str_color) const {
  const int32_t scene = get_equipped_scene_index(in_inventory_index);
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Returns before the scene is dereferenced below: a scene of 0 or more came from the scene list,
  // so its record exists.
  if (scene < 0 || !scenes) return {};
  const auto hero = ns_unit::hero::hero_mgr::instance().get_data(get_item(scene)->get_hero_index(in_inventory_index));
  // A hero that is not in the hero table leaves the name blank, giving "(scene)" alone.
  const std::string text = (hero ? hero->name() : std::string()) + "(" + scenes->str_name(scene) + ")";
  return util_mgr::instance().str_color(text, in_str_color);
}

// Taking an item off is allowed without further checks. Otherwise the item must exist in the
// inventory of this store's own side, with its catalogue data, and the hero's type must differ
// from the item's `disabled_type`: an item with 2 is refused to a hero of type 2 and allowed to
// type 0. Scene and slot play no part in this rule.
bool equipment_equip_info_mgr::is_enable_equip(int32_t, int32_t in_hero, int32_t, int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return true;
  const auto item =
      ns_equipment::equipment_info_mgr::get_info_mgr(team()).get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->data()) return false;
  const auto hero = ns_unit::hero::hero_mgr::instance().get_data(in_hero);
  return hero && item->data()->disabled_type() != static_cast<int32_t>(hero->type());
}

bool equipment_equip_info_mgr_my::is_enable_equip(int32_t in_scene, int32_t in_hero, int32_t in_type,
                                                  int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return true;
  // One item may be worn once per scene but in several scenes at a time. Moving it to another hero
  // of the same scene therefore needs its old slot emptied first, and putting it again into the
  // slot it already occupies is refused too.
  if (is_equipped(in_scene, in_inventory_index)) return false;
  return equipment_equip_info_mgr::is_enable_equip(in_scene, in_hero, in_type, in_inventory_index);
}

// Rebuilds only when the change can affect the current party scene. If that is scene 3, calls with
// 3 or -1 go on to the rebuild, while a call with 5 returns false unless 5 is an arena scene.
bool equipment_equip_info_mgr_my::refresh_global_buff(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return false;
  // Arena scenes are answered with true before the current-scene test, without rebuilding
  // anything.
  if (scenes->is_pvp_scene(in_scene)) return true;
  if (in_scene != -1 && in_scene != scenes->current_battle_scene_index_for_party()) return false;
  ns_equipment::equipment_mgr::instance().refresh_global_buff(in_scene, ns_team::team_enum::MY_TEAM, true, true,
                                                              false);
  return true;
}

}  // namespace ns_equipment_equip
