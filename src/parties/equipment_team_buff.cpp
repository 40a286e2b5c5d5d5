/*
 * Rebuilds the global buffs that a team's worn equipment gives in one scene. A refresh clears the
 * buffs of this part, walks the heroes of the party set, and offers the abilities of their items
 * and then of their equipment sets. Results leave through callbacks in party_links, and a callback
 * that is not set is skipped. The reset has to come before the offers, since it would otherwise
 * wipe what was just added.
 */
#include "parties/equipment_team_buff.h"

#include "abilities/ability_stat_data.h"
#include "heroes/hero_info_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_set_data.h"
#include "items/equipment_tables.h"
#include "parties/equipment_proper_type.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"

namespace ns_equipment {

namespace {

void offer(int32_t in_scene, const ns_ability::ability_stat_data& in_ability, int32_t in_team, int32_t in_maker,
           int32_t in_hero) {
  // Offers carry the same PART_TYPE as the reset in refresh_global_buff, which ties them to the
  // part that the next refresh clears.
  if (const auto& add = ns_party::party_links::instance().add_global_buff)
    add(in_scene, team_buff_rules::PART_TYPE, in_ability, in_team, in_maker, in_hero);
}

}  // namespace

int team_buff_rules::refresh_global_buff(int32_t in_scene_index, int32_t in_team, bool in_raise_events,
                                         bool in_force, bool in_use_unit_id) {
  // A result of 0 means the buffs were left untouched; 1 means the rebuild ran, even if no hero
  // had anything to offer. Scene -1 is turned away before check_refresh is asked.
  if (in_scene_index == -1 || !check_refresh(in_scene_index, in_force)) return 0;
  const ns_party::party_links& links = ns_party::party_links::instance();
  if (links.reset_global_part) links.reset_global_part(in_team, in_scene_index, PART_TYPE);
  refresh_global_buff_hero(in_scene_index, in_team, in_use_unit_id);
  const auto& refresh = in_raise_events ? links.dispatch_refresh_stat : links.reset_did_refresh_stat;
  if (refresh) refresh();
  return 1;
}

void team_buff_rules::refresh_global_buff_hero(int32_t in_scene_index, int32_t in_team, bool in_use_unit_id) const {
  const auto team = static_cast<ns_team::team_enum::team_type>(in_team);
  const ns_party::party_info* set = ns_party::party_info_mgr::get_info_mgr(team).get_party_info(in_scene_index, -1);
  // The old buffs are already reset here, so a missing or empty set ends with no equipment buffs
  // offered.
  if (!set || set->is_party_empty()) return;
  const auto& heroes = ns_unit::hero::hero_info_mgr::get_info_mgr(team);
  const auto& unit_id = ns_party::party_links::instance().hero_unit_id;
  for (int32_t slot : set->party_index_list()) {
    const int32_t hero = set->get_party_hero_index(slot);
    if (hero == -1 || !heroes.get_item(static_cast<ns_unit::hero::hero_enum::index>(hero))) continue;
    // The maker stays -1 unless unit ids are wanted and the callback for them is set.
    const int32_t maker = in_use_unit_id && unit_id ? unit_id(in_team, hero) : -1;
    refresh_hero(in_scene_index, in_team, hero, maker);
  }
}

void team_buff_rules::refresh_hero(int32_t in_scene_index, int32_t in_team, int32_t in_hero_index,
                                   int32_t in_maker) const {
  const auto& wear = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(in_team);
  // With false the lookup serves as a plain test: a hero without a record has no items and so no
  // set to check.
  if (!wear.get_equip_info(in_scene_index, in_hero_index, false)) return;
  const equipment_info_mgr& items = equipment_info_mgr::get_info_mgr(in_team);
  // Slots without a known item keep -1, and the set search receives all four in type order.
  int32_t base_index[4] = {-1, -1, -1, -1};
  for (int32_t type = 0; type < 4; ++type) {
    const auto item = items.get_info_using_inventory_index(wear.get_inventory_index(in_scene_index, in_hero_index, type));
    if (!item) continue;
    base_index[type] = item->base_index();
    const bool is_proper = proper_type_.is_proper_type(item->base_data().get(), in_hero_index);
    for (int at = 0; at < item->ability_count(); ++at) {
      // Taken as a copy, so the lower ratio below does not reach the item's own ability.
      ns_ability::ability_stat_data ability = *item->get_ability(at);
      // Scales the ratio by one minus the constant: if the constant were 0.25, a ratio of 8 would
      // become 8 - 2 = 6.
      if (!is_proper)
        ability.set_ratio(ability.ratio() + ability.ratio() * -equipment_enum::IMPROPER_TYPE_ABILITY_RATIO);
      offer(in_scene_index, ability, in_team, in_maker, in_hero_index);
    }
  }
  check_set_ability(in_scene_index, in_team, in_hero_index, in_maker, base_index);
}

void team_buff_rules::check_set_ability(int32_t in_scene_index, int32_t in_team, int32_t in_hero_index,
                                        int32_t in_maker, const int32_t (&in_base_index)[4]) const {
  const auto sets =
      local_set_data::instance().find_equip_set(in_base_index[0], in_base_index[1], in_base_index[2], in_base_index[3]);
  if (!sets) return;
  for (const equipment_set_equip_data& found : *sets) {
    if (!found.data()) return;  // a listed set without its data ends the step
    // Bonuses add up over the piece counts instead of only the highest applying: with a minimum of
    // 2 and four pieces worn, the abilities for 2, 3 and 4 are each offered where they exist.
    for (int pieces = equipment_enum::SET_COUNT_MIN; pieces <= found.set_count(); ++pieces)
      if (const ns_ability::ability_stat_data* ability = found.data()->get_ability(pieces))
        offer(in_scene_index, *ability, in_team, in_maker, in_hero_index);
  }
}

}  // namespace ns_equipment
