/*
 * Passes team-wide buffs from their sources to the store in global_buff_ability_mgr and keeps no
 * buff data itself. Additions go through a first filter here and are then handed on with scene,
 * part and maker. A death is turned into removals from the parts that kind of unit feeds. A
 * refresh runs the other way: it calls the sources through global_buff_links, in a fixed order.
 */
#include "combat/global_buff_mgr.h"

#include "abilities/ability_mgr.h"
#include "abilities/ability_stat_data.h"
#include "combat/global_buff_ability_mgr.h"
#include "combat/global_buff_links.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "units/unit.h"

namespace ns_global_buff {

namespace {
using scene_enum = ns_scene::scene_enum;
using team_enum = ns_team::team_enum;
}  // namespace

global_buff_mgr& global_buff_mgr::instance() {
  static global_buff_mgr facade;
  return facade;
}

std::vector<int32_t> global_buff_mgr::dungeon_index_list() {
  std::vector<int32_t> scenes;
  const ns_scene::scene_mgr* manager = ns_scene::scene_mgr::instance();
  if (manager == nullptr) return scenes;
  for (int32_t scene = 0; scene <= SCENE_INDEX_MAX; ++scene)
    if (manager->is_battle_scene(scene)) scenes.push_back(scene);
  return scenes;
}

int32_t global_buff_mgr::party_scene_index() {
  const ns_scene::scene_mgr* manager = ns_scene::scene_mgr::instance();
  if (manager == nullptr || !manager->is_current_scene_battle()) return scene_enum::GAME;
  const int32_t scene = manager->current_scene_index();
  // A unit that dies in the guild monster battle therefore loses its abilities from the
  // GUILD_BATTLE parts.
  return scene == scene_enum::GUILD_BATTLE_MONSTER ? static_cast<int32_t>(scene_enum::GUILD_BATTLE) : scene;
}

bool global_buff_mgr::add(int32_t in_scene_index, int32_t in_part, const ns_ability::ability_stat_data* in_data,
                          const global_buff_maker& in_maker) const {
  // Null comes first because the other checks read the data. Only an exact 0 is dropped; a ratio
  // of -0.1 goes on to the store.
  if (in_data == nullptr || in_data->ratio() == 0.0f || !ns_ability::ability_mgr::is_global_buff(in_data->index()))
    return false;
  return global_buff_ability_mgr::instance().add(in_scene_index, in_part, in_data, in_maker);
}

bool global_buff_mgr::add_using_list(int32_t in_scene_index, int32_t in_part,
                                     const std::vector<const ns_ability::ability_stat_data*>& in_list,
                                     const global_buff_maker& in_maker) const {
  if (in_list.empty()) return false;
  // For a null, a ratio of 0 and a ratio of 0.2, only the third can reach the store, yet the
  // result is true.
  for (const ns_ability::ability_stat_data* each : in_list) add(in_scene_index, in_part, each, in_maker);
  return true;
}

bool global_buff_mgr::reset(int32_t in_team) const {
  global_buff_ability_mgr::instance().reset(in_team);
  return true;
}

bool global_buff_mgr::reset_part(int32_t in_team, int32_t in_scene_index, int32_t in_part) const {
  global_buff_ability_mgr::instance().reset_part(in_team, in_scene_index, in_part);
  return true;
}

void global_buff_mgr::remove_after_unit_dead_internal(int32_t in_scene_index, int32_t in_part,
                                                      const ns_unit::unit& in_unit) const {
  // The store is kept per side, so both sides are searched whatever team the unit is on.
  for (const int32_t side : {team_enum::MY_TEAM, team_enum::ENEMY_TEAM})
    global_buff_ability_mgr::instance().remove_ability(side, in_scene_index, in_part, &in_unit);
}

bool global_buff_mgr::remove_after_unit_dead(const ns_unit::unit* in_unit) const {
  if (in_unit == nullptr) return false;
  const int32_t scene = party_scene_index();
  switch (in_unit->unit_type()) {
    case ns_unit::unit_enum::SOLDIER:
      remove_after_unit_dead_internal(scene, global_buff_enum::SOLDIER, *in_unit);
      return true;
    // A hero feeds two parts, its own and its equipment's; cards, trophies, chemistry and guild
    // parts are untouched by a death.
    case ns_unit::unit_enum::HERO:
      remove_after_unit_dead_internal(scene, global_buff_enum::HERO, *in_unit);
      remove_after_unit_dead_internal(scene, global_buff_enum::EQUIPMENT, *in_unit);
      return true;
    default:
      return false;
  }
}

bool global_buff_mgr::refresh_all(int32_t in_scene_index, int32_t in_team, bool in_use_unit_id,
                                  int32_t in_region_index) const {
  if (in_scene_index == -1 || in_team == -1) return false;
  const global_buff_links& links = global_buff_links::instance();
  // Skips an unset link, since calling an empty std::function throws. Extra arguments follow scene
  // and side, so the hero source gets (scene, side, in_use_unit_id).
  const auto each = [&](const auto& in_source, auto... in_args) {
    if (in_source) in_source(in_scene_index, in_team, in_args...);
  };
  each(links.compute_chemistry);
  each(links.refresh_heroes, in_use_unit_id);
  each(links.refresh_soldiers, in_use_unit_id);
  each(links.refresh_equipment, in_use_unit_id);
  each(links.refresh_cards);
  each(links.refresh_trophies);
  each(links.refresh_chemistry);
  // The region index is used only here; for other scenes its value does not matter.
  if (in_scene_index == scene_enum::GUILD_BATTLE || in_scene_index == scene_enum::GUILD_BATTLE_MONSTER) {
    each(links.refresh_guild_connect, in_region_index);
    each(links.refresh_guild_stage, in_region_index);
  }
  return true;
}

}  // namespace ns_global_buff
