/*
 * Supplies the hero code with the equipment, buff, party and unit data it needs for stats, and
 * gives the buff and unit code its way back to the heroes. A stat refresh enters through
 * hero_links, and the stat rules can then pull worn item stats, team-wide buffs, chemistry and
 * party slots through hero_stat_links. In the other direction, a full buff rebuild calls the hero
 * and equipment sources through global_buff_links, and battle units report skill use and revival
 * through unit_links. The callbacks hold no state and look up their managers when called.
 */
#include "hero_battle_links.h"

#include "combat/global_buff_enum.h"
#include "combat/global_buff_links.h"
#include "combat/global_buff_mgr.h"
#include "heroes/hero_links.h"
#include "heroes/hero_mgr.h"
#include "heroes/hero_stat_links.h"
#include "heroes/hero_stat_util.h"
#include "heroes/hero_unit.h"
#include "items/equipment_equip_info.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/party_info_mgr.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"

namespace client {

namespace {

using ns_global_buff::global_buff_enum;
using ns_global_buff::global_buff_mgr;
using team_type = ns_team::team_enum::team_type;

// Each worn item's stats with reinforcement, in wear order; none without a wear record.
std::optional<std::vector<ns_unit::stat_data>> worn_stats(team_type in_team, int32_t in_scene, int32_t in_hero_index) {
  // The team picks which side's wear records are searched; scene and hero then pick the record.
  const auto* wear = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(in_team).get_equip_info(
      in_scene, in_hero_index, false);
  // nullopt says that there is no wear record, while a record with nothing worn gives an empty
  // list.
  if (wear == nullptr) return std::nullopt;
  std::vector<ns_unit::stat_data> stats;
  for (const int32_t type : wear->index_list()) {
    const int32_t inventory_index = wear->get_inventory_index(type);
    // A negative inventory index marks a type with nothing worn. With indexes 14, -1 and 0, the
    // items 14 and 0 contribute, since 0 is a valid index.
    if (inventory_index < 0) continue;
    const auto item_stats =
        ns_equipment::equipment_mgr::instance().stat_include_reinforcement_list(in_team, inventory_index, in_hero_index);
    // Stats are appended, not merged: two items that raise the same stat leave two entries, and
    // adding them up is left to the receiver. An item without a stat list is passed over.
    if (item_stats) stats.insert(stats.end(), item_stats->begin(), item_stats->end());
  }
  return stats;
}

void connect_stat_pipeline() {
  ns_unit::hero::hero_stat_links& links = ns_unit::hero::hero_stat_links::instance();
  links.worn_stats = worn_stats;
  // The container is changed in place through its address, so the caller sees the added abilities
  // in the object it passed in.
  links.global_buff_ability = [](ns_ability::ability_container& io_abilities, team_type in_team, int32_t in_hero_index,
                                 int32_t in_scene, ns_unit::unit* in_battle_unit) {
    ns_unit::unit_mgr::instance().refresh_global_buff_ability(&io_abilities, in_team, ns_unit::unit_enum::HERO,
                                                              in_hero_index, in_scene, nullptr, -1, in_battle_unit);
  };
  // Writes into io_stat directly. The two -1 arguments fill parameters that this link has no
  // values for.
  links.chemistry_buff = [](ns_unit::unit_stat& io_stat, team_type in_team, int32_t in_scene, int32_t in_hero_index) {
    ns_unit::unit_mgr::instance().refresh_buff_stat_using_chemistry(in_team, in_scene, -1, -1, ns_unit::unit_enum::HERO,
                                                                    in_hero_index, &io_stat);
  };
  links.party_slots = [](team_type in_team, int32_t in_scene) {
    return ns_party::party_info_mgr::get_info_mgr(in_team).get_party_hero_list(in_scene, -1);
  };
}

// The HERO part of the side's team-wide buffs: cleared, then a hero's skill and grow abilities.
void connect_hero_part() {
  ns_unit::hero::hero_stat_links& links = ns_unit::hero::hero_stat_links::instance();
  // Clears the HERO part and leaves the buffs of other sources standing. It must run before the
  // two add links below; run after them, it would remove what they had just added.
  links.reset_hero_part = [](int32_t in_scene, team_type in_team) {
    global_buff_mgr::instance().reset_part(in_team, in_scene, global_buff_enum::HERO);
  };
  // A skill goes through unit_mgr, which also receives the base stat, while a ready ability is
  // added to global_buff_mgr directly. Both are filed under HERO, so one reset_hero_part covers
  // them.
  links.add_global_skill = [](int32_t in_scene, team_type in_team, const ns_unit::unit_base_stat& in_base_stat,
                              int32_t in_maker_unit_id, int32_t in_hero_index) {
    ns_unit::unit_mgr::instance().refresh_global_buff_skill(in_team, global_buff_enum::HERO, &in_base_stat, in_scene,
                                                            in_maker_unit_id, ns_unit::unit_enum::HERO, in_hero_index,
                                                            -1);
  };
  links.add_global_ability = [](int32_t in_scene, team_type in_team, const ns_ability::ability_stat_data& in_ability,
                                int32_t in_maker_unit_id, int32_t in_hero_index) {
    // The braces describe the maker of the buff: side, unit id, unit type and hero index, with -1
    // in the last place.
    global_buff_mgr::instance().add(in_scene, global_buff_enum::HERO, &in_ability,
                                    {in_team, in_maker_unit_id, ns_unit::unit_enum::HERO, in_hero_index, -1});
  };
}

// The hero and equipment sources of a side's full team-wide buff rebuild, each forced, without dispatch.
void connect_global_buff_sources() {
  ns_global_buff::global_buff_links& links = ns_global_buff::global_buff_links::instance();
  links.unit_sub_type = [](int32_t in_unit_type, int32_t in_unit_index) {
    return ns_unit::unit_mgr::instance().get_unit_sub_type(in_unit_type, in_unit_index);
  };
  // After scene and team come dispatch, false, and force, true. The buff links carry the team as
  // an int, so it is cast for the hero rules; the equipment manager below takes the int as it is.
  links.refresh_heroes = [](int32_t in_scene, int32_t in_team, bool in_use_unit_id) {
    ns_unit::hero::hero_buff_rules().refresh_global_buff(in_scene, static_cast<team_type>(in_team), false, true,
                                                         in_use_unit_id);
  };
  links.refresh_equipment = [](int32_t in_scene, int32_t in_team, bool in_use_unit_id) {
    ns_equipment::equipment_mgr::instance().refresh_global_buff(in_scene, in_team, false, true, in_use_unit_id);
  };
}

// The hero bar hears a hero's skill use and its revival through the hero facade.
void connect_hero_bar() {
  ns_unit::unit_links& units = ns_unit::unit_links::instance();
  // The unit's plain index is cast to a hero index, which is meaningful for hero units alone, so
  // the caller must not pass another unit type.
  units.dispatch_hero_skill_use = [](ns_unit::unit& io_unit) {
    ns_unit::hero::hero_mgr::instance().dispatch_skill_use(
        io_unit.team(), static_cast<ns_unit::hero::hero_enum::index>(io_unit.index()));
  };
  units.dispatch_hero_revival = [](team_type in_team, int32_t in_hero_index) {
    ns_unit::hero::hero_mgr::instance().dispatch_revival(in_team,
                                                         static_cast<ns_unit::hero::hero_enum::index>(in_hero_index));
  };
}

}  // namespace

void connect_hero_battle_links() {
  ns_unit::hero::hero_links& links = ns_unit::hero::hero_links::instance();
  // A result of 1 from the stat rules counts as refreshed; any other value becomes false.
  links.refresh_stat = [](const ns_unit::hero::hero_stat_request& in_request) {
    return ns_unit::hero::hero_stat_rules().refresh_stat(in_request) == 1;
  };
  // The link takes force first, but the rules take dispatch first, so the two are swapped on the
  // way. Both are bool, and a mix-up would compile: a call with force true and dispatch false must
  // arrive as false, true, false.
  links.refresh_global_buff = [](bool in_is_force, bool in_need_dispatch) {
    ns_unit::hero::hero_buff_rules().refresh_global_buff(in_need_dispatch, in_is_force, false);
  };
  // Makes a new factory per call and hands its ownership to the caller.
  links.make_factory = []() -> std::unique_ptr<ns_unit::unit_factory> {
    return std::make_unique<ns_unit::hero::hero_factory>();
  };
  connect_stat_pipeline();
  connect_hero_part();
  connect_global_buff_sources();
  connect_hero_bar();
}

}  // namespace client
