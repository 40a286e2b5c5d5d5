/*
 * Joins a side's stores into one plain snapshot of its party. The party set names a hero for each
 * slot, the hero store confirms that hero and gives the injury state, and the equip and soldier
 * stores give the squad. Slots that lead to nothing owned are skipped and not reported.
 */
#include "battle/sides/reserved_party.h"

#include "heroes/hero_info_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "parties/party_info_mgr.h"

namespace ns_team {

namespace {

using team_type = team_enum::team_type;

std::vector<soldier_record_args> read_soldiers(team_type in_team, int32_t in_scene, int32_t in_hero_index) {
  std::vector<soldier_record_args> soldiers;
  const auto* slots =
      ns_soldier_equip::soldier_equip_info_mgr::get_info_mgr(in_team).get_equip_info(in_scene, in_hero_index, false);
  if (slots == nullptr) return soldiers;
  const auto& store = ns_unit::soldier::soldier_info_mgr::get_info_mgr(in_team);
  for (const int32_t slot : slots->index_list()) {
    // The slot holds only an inventory index; the soldier itself is looked up in the side's store,
    // and a slot whose soldier is not found there adds nothing.
    const auto owned = store.get_item(slots->get_inventory_index(slot));
    if (!owned) continue;
    soldier_record_args args;
    args.soldier_index = owned->soldier_index();
    args.inventory_index = owned->inventory_index();
    args.lv = owned->lv();
    args.transcedence_lv = owned->transcedence();
    // Level and transcendence belong to the owned soldier, but the position belongs to the slot.
    args.pos_type = slots->get_pos_type(slot);
    soldiers.push_back(args);
  }
  return soldiers;
}

}  // namespace

reserved_party reserved_party_reader::read_party(int in_team, int32_t in_party_scene, int32_t in_lv_scene) {
  const auto team = static_cast<team_type>(in_team);
  const auto& parties = ns_party::party_info_mgr::get_info_mgr(team);
  reserved_party party;
  // Read before the set is looked up, so a side without a party set still returns its highest
  // level with an empty hero list.
  party.highest_lv = parties.find_hero_highest_lv(in_lv_scene, -1);
  const auto* set = parties.get_party_info(in_party_scene, -1);
  if (set == nullptr) return party;
  const auto& heroes = ns_unit::hero::hero_info_mgr::get_info_mgr(team);
  for (const int32_t slot : set->party_index_list()) {
    if (slot < 0) continue;
    const int32_t hero_index = set->get_party_hero_index(slot);
    const auto owned = heroes.get_item(static_cast<ns_unit::hero::hero_enum::index>(hero_index));
    // Skipped slots leave no gap, so a position in party.heroes is not a slot number.
    if (hero_index < 0 || !owned) continue;
    party.heroes.push_back({hero_index, owned->is_injury(), read_soldiers(team, in_party_scene, hero_index)});
  }
  return party;
}

}  // namespace ns_team
