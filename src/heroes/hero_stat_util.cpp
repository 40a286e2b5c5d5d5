/*
 * Computes a hero's stats in layers and collects the team-wide buffs its party gives. For stats,
 * the table row and growth come first, then permanent buffs from worn items, then the ability
 * container, and last the buffs derived from that container. For team-wide buffs, the side's hero
 * part is cleared and refilled from each party hero's skill and grow abilities. Both paths walk
 * growth through each_grow_ability, so they unlock the same abilities, and both reach other
 * subsystems through links that may be empty.
 */
#include "heroes/hero_stat_util.h"

#include <algorithm>

#include "abilities/ability_container.h"
#include "abilities/ability_mgr.h"
#include "combat/util_ability_refresh.h"
#include "frame/battle_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "heroes/hero_data.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/hero_stat_links.h"
#include "units/stat_mgr.h"
#include "units/unit.h"
#include "units/unit_mgr.h"
#include "units/unit_stat.h"

namespace ns_unit::hero {

namespace {

const hero_stat_links& links() { return hero_stat_links::instance(); }

// Worn item buffs carry this id, which marks them as permanent: refresh_buff_stat rebuilds the
// others and leaves these.
constexpr int32_t INFINITE_ID = ns_buff::buff_enum::ID_TYPE_INFINITY;

std::shared_ptr<hero_data> row_of(int32_t in_hero_index) { return hero_mgr::instance().get_data(in_hero_index); }

}  // namespace

// The body stands here and not in the header, so only callers in this file can instantiate it.
// in_fn gets a reference, never null, and may be called several times or not at all.
template <class Fn>
void util_stat::each_grow_ability(const hero_data& in_row, int32_t in_star, int32_t in_awakening,
                                  int32_t in_transcedence, Fn in_fn) {
  using grow = hero_enum::grow_type;
  // No kind grows past its top: a level beyond it (the records hold theirs
  // already) walks no further.
  const std::pair<grow, int32_t> steps[] = {{grow::STAR_ADD, std::min(in_star, hero_enum::STAR_MAX)},
                                            {grow::AWAKENING, std::min(in_awakening, hero_enum::AWAKENING_MAX)},
                                            {grow::TRANSCEDENCE, std::min(in_transcedence, hero_enum::TRANSCEDENCE_MAX)}};
  // Star comes first, then awakening, then transcendence. Star 3 with awakening 1 and
  // transcendence 0 visits star steps 1, 2, 3 and awakening step 1; a count of zero or less visits
  // nothing.
  for (const auto& [type, count] : steps) {
    for (int32_t lv = 1; lv <= count; ++lv) {
      const hero_grow_data* step = hero_mgr::instance().get_grow_data(type, lv);
      // A step may be missing or grant something other than an ability; the walk goes on, since
      // higher levels can still hold one.
      if (step == nullptr || step->result() != hero_enum::grow_result::ABILITY) continue;
      if (const ns_ability::ability_stat_data* ability = in_row.get_ability_item(step->sub_index())) in_fn(*ability);
    }
  }
}

int util_stat::refresh_stat(const hero_stat_request& in_request) const {
  // Checked before anything is written, so a refused request leaves the caller's stats and
  // container as they were.
  if (in_request.stat == nullptr || in_request.ability_data == nullptr || in_request.lv < 1 || in_request.star < 1)
    return 0;
  const auto row = row_of(in_request.hero_index);
  if (row == nullptr || row->base_stat() == nullptr || !base_stat(in_request, *row)) return 0;
  // The order matters: base_stat has just reset the stats, so the worn item buffs must follow it,
  // and refresh_buff_stat reads the container that refresh_ability fills.
  stat_buff_stat_obj(in_request);
  refresh_ability(in_request, *row);
  refresh_buff_stat(*in_request.stat, *in_request.ability_data, in_request.scene, in_request.team,
                    in_request.hero_index);
  return 1;
}

bool util_stat::base_stat(const hero_stat_request& in_request, const hero_data& in_row) const {
  unit_stat& stat = *in_request.stat;
  // Starts from nothing, so a repeated refresh does not pile growth or old buffs on top of the
  // last result.
  stat.reset();
  stat.set_using_base_stat(in_row.base_stat());
  return stat_mgr::instance().refresh_stat(unit_enum::HERO, &stat, in_row.base_stat(), in_request.lv,
                                           in_request.star, in_request.awakening, in_request.transcedence) == 1;
}

void util_stat::stat_buff_stat_obj(const hero_stat_request& in_request) const {
  if (!links().worn_stats) return;
  const auto worn = links().worn_stats(in_request.team, in_request.scene, in_request.hero_index);
  if (!worn) return;
  // Summed per stat first: one permanent buff per stat, in the order the stats first came.
  stat_mgr::stat_dict sums;
  // Two worn items giving 5 and 3 to the same stat end as one buff of 8.
  for (const stat_data& each : *worn) stat_mgr::stat_buff_add(&sums, each.index_, each.value_);
  for (const stat_enum::index index : sums.index_list()) {
    const float value = sums.get_item(index);
    // Items that cancel out, such as 5 and -5, leave no buff behind.
    if (value != 0.0f) in_request.stat->buff_stat_value(index, value, INFINITE_ID, stat_enum::EQUIPMENT);
  }
}

void util_stat::refresh_ability(const hero_stat_request& in_request, const hero_data& in_row) const {
  ns_ability::ability_container& abilities = *in_request.ability_data;
  // The container is rebuilt whole: without the reset, abilities of an item since taken off would
  // stay in it.
  abilities.reset();
  ns_unit::util_ability_refresh::instance().refresh_ability_using_equipment(
      &abilities, in_request.team, in_request.scene, in_request.hero_index, in_request.unit_id);
  refresh_ability_using_grow(&abilities, &in_row, in_request.star, in_request.awakening, in_request.transcedence,
                             in_request.team, in_request.unit_id);
  // Team-wide buffs join last, and only on request; without the link the container holds just the
  // hero's own abilities.
  if (in_request.use_global_buff && links().global_buff_ability)
    links().global_buff_ability(abilities, in_request.team, in_request.hero_index, in_request.scene,
                                in_request.battle_unit);
}

void util_stat::refresh_buff_stat(unit_stat& io_stat, const ns_ability::ability_container& in_abilities,
                                  int32_t in_scene, team_type in_team, int32_t in_hero_index) {
  // The old buffs go first, because the abilities and the chemistry are added anew below and would
  // otherwise count twice.
  io_stat.reset_buff(true, true);
  stat_mgr::instance().buff_using_ability(&io_stat, &in_abilities, in_scene, in_team, unit_enum::HERO, in_hero_index);
  if (links().chemistry_buff) links().chemistry_buff(io_stat, in_team, in_scene, in_hero_index);
}

int util_stat::refresh_ability_using_grow(ns_ability::ability_container* in_ability_data, const hero_data* in_row,
                                          int32_t in_star, int32_t in_awakening, int32_t in_transcedence,
                                          team_type in_team, int32_t in_unit_id) const {
  if (in_ability_data == nullptr || in_row == nullptr) return 0;
  // The skill's entry goes in ahead of the grow abilities.
  ns_unit::util_ability_refresh::instance().refresh_ability_using_skill(in_row->base_stat(), in_ability_data, in_team,
                                                                        in_unit_id);
  // Team-wide kinds are refused by the container: they go to the side's store instead.
  each_grow_ability(*in_row, in_star, in_awakening, in_transcedence,
                    [&](const ns_ability::ability_stat_data& in_ability) {
                      in_ability_data->refresh_ability(&in_ability, false, stat_enum::HERO, in_team, in_unit_id);
                    });
  return 1;
}

int util_buff::refresh_global_buff(bool in_need_dispatch, bool in_need_force, bool in_use_unit_id) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return 0;
  return refresh_global_buff(scenes->current_battle_scene_index_for_party(), ns_team::team_enum::MY_TEAM,
                             in_need_dispatch, in_need_force, in_use_unit_id);
}

int util_buff::refresh_global_buff(int32_t in_scene, team_type in_team, bool in_need_dispatch, bool in_need_force,
                                   bool in_use_unit_id) {
  // -1 means there is no battle scene to refresh, and it must not become a key in the map.
  if (in_scene == -1) return 0;
  // A scene not seen before reads as false here, so its first call always runs. Later calls need
  // in_need_force to pick up a changed party.
  if (!in_need_force && did_refresh_[in_scene]) return 0;
  did_refresh_[in_scene] = true;
  // Cleared before the party is looked at, so a party that is now empty does not keep the buffs of
  // its former heroes.
  if (links().reset_hero_part) links().reset_hero_part(in_scene, in_team);
  const auto slots = links().party_slots ? links().party_slots(in_team, in_scene) : std::nullopt;
  if (!slots || slots->empty()) return 0;
  const hero_info_mgr& store = hero_info_mgr::get_info_mgr(in_team);
  // Battle units are looked up only when asked for; otherwise every buff below is recorded with
  // maker id -1.
  const ns_team::util_team_abstract* side = in_use_unit_id ? battle_mgr::instance().get_util_team(in_team) : nullptr;
  for (const int32_t hero_index : *slots) {
    // A negative index is an empty slot.
    if (hero_index < 0) continue;
    const auto hero = store.get_item(static_cast<hero_enum::index>(hero_index));
    if (hero == nullptr) continue;
    const ns_unit::unit* battle_unit = side != nullptr ? side->get_unit_using_type(unit_enum::HERO, hero_index, -1) : nullptr;
    refresh_global_buff_item(in_scene, in_team, *hero, battle_unit != nullptr ? battle_unit->id() : -1);
  }
  // Soldiers take the heroes' team-wide buffs too: both stores recompute,
  // and the announcement reaches the soldier screens as well.
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  units.reset_did_refresh_stat();
  if (in_need_dispatch) units.dispatch_refresh_stat(-1);
  return 1;
}

// Adds one unit's hero without clearing the side's part, so the buffs of the heroes already there
// stay. The record comes from the store of the unit's own side.
int util_buff::refresh_global_buff_item(const ns_unit::unit* in_unit) const {
  if (in_unit == nullptr) return 0;
  const auto hero = hero_info_mgr::get_info_mgr(in_unit->team()).get_item(static_cast<hero_enum::index>(in_unit->index()));
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (hero == nullptr || scenes == nullptr) return 0;
  return refresh_global_buff_item(scenes->current_battle_scene_index_for_party(), in_unit->team(), *hero,
                                  in_unit->id());
}

// Hands over the skill first, then each unlocked grow ability. It only adds; a caller that wants a
// fresh part must clear it beforehand.
int util_buff::refresh_global_buff_item(int32_t in_scene, team_type in_team, const hero_info& in_hero,
                                        int32_t in_maker_unit_id) const {
  const auto row = row_of(in_hero.index());
  if (row == nullptr) return 0;
  if (links().add_global_skill && row->base_stat() != nullptr)
    links().add_global_skill(in_scene, in_team, *row->base_stat(), in_maker_unit_id, in_hero.index());
  util_stat::each_grow_ability(*row, in_hero.star(), in_hero.awakening(), in_hero.transcedence(),
                               [&](const ns_ability::ability_stat_data& in_ability) {
                                 if (links().add_global_ability)
                                   links().add_global_ability(in_scene, in_team, in_ability, in_maker_unit_id,
                                                              in_hero.index());
                               });
  return 1;
}

}  // namespace ns_unit::hero

namespace ns_unit::hero {

util_stat& hero_stat_rules() {
  static util_stat rules;
  return rules;
}

// The marks of refreshed scenes live in this object, so all callers have to share it for the
// once-per-scene rule to hold.
util_buff& hero_buff_rules() {
  static util_buff rules;
  return rules;
}

}  // namespace ns_unit::hero
