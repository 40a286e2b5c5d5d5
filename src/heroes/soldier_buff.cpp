/*
 * Rebuilds one side's soldier buffs by clearing the SOLDIER part of the team-wide buffs and adding
 * it again from the current party. Control runs from the short overload, which fills in scene and
 * team, through the full one to a per-hero pass over the equipment slots. Each slot yields an
 * inventory index, the store turns that into a soldier, and the soldier's table row supplies the
 * stat handed to the unit manager. The reset has to come before the per-hero passes, since these
 * only add.
 */
#include "heroes/soldier_buff.h"

#include "combat/global_buff_enum.h"
#include "combat/global_buff_mgr.h"
#include "frame/battle_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_mgr_links.h"
#include "units/unit.h"
#include "units/unit_mgr.h"

namespace ns_unit::soldier {

namespace {

using part = ns_global_buff::global_buff_enum::part;

// The battle unit of that owned soldier on the side under way; -1 without one.
int32_t battle_unit_id(const ns_team::util_team_abstract* in_side, int32_t in_soldier_index,
                       int32_t in_inventory_index) {
  // A null side is a normal input here: refresh_global_buff_item passes one whenever unit ids are
  // not wanted.
  if (in_side == nullptr) return -1;
  const ns_unit::unit* made = in_side->get_unit_using_type(unit_enum::SOLDIER, in_soldier_index, in_inventory_index);
  return made != nullptr ? made->id() : -1;
}

}  // namespace

int32_t util_buff::refresh_global_buff(bool in_need_dispatch, bool in_need_force, bool in_use_unit_id) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return 0;
  return refresh_global_buff(scenes->current_battle_scene_index_for_party(), ns_team::team_enum::MY_TEAM,
                             in_need_dispatch, in_need_force, in_use_unit_id);
}

int32_t util_buff::refresh_global_buff(int32_t in_scene_index, int32_t in_team, bool in_need_dispatch,
                                       bool in_need_force, bool in_use_unit_id) {
  // Scene -1 is tested first, so check_refresh never sees it.
  if (in_scene_index == -1 || check_refresh(in_scene_index, in_need_force) == 0) return 0;
  ns_global_buff::global_buff_mgr::instance().reset_part(in_team, in_scene_index, part::SOLDIER);
  soldier_party_heroes heroes;
  const auto& current_party = soldier_mgr_links::instance().current_party;
  // The part is already reset by now, so this 0 leaves the side without soldier buffs, while the 0
  // above leaves the old ones standing.
  if (!current_party || !current_party(in_scene_index, in_team, heroes)) return 0;
  // Results are ignored on purpose of the loop: a hero that yields 0 does not stop the next one,
  // and the call still ends in 1.
  for (const int32_t hero : heroes.party)
    if (hero != -1) refresh_global_buff_item(hero, in_team, in_scene_index, in_use_unit_id);
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  if (in_need_dispatch) {
    units.dispatch_refresh_stat(-1);
  } else {
    units.reset_did_refresh_stat();
  }
  return 1;
}

int32_t util_buff::refresh_global_buff_item(int32_t in_hero_index, int32_t in_team, int32_t in_scene_index,
                                            bool in_use_unit_id) const {
  if (in_hero_index == -1 || in_team == -1 || in_scene_index == -1) return 0;
  const auto team = static_cast<team_type>(in_team);
  const ns_soldier_equip::soldier_equip_info* slots =
      ns_soldier_equip::soldier_equip_info_mgr::get_info_mgr(in_team).get_equip_info(in_scene_index, in_hero_index,
                                                                                   false);
  if (slots == nullptr) return 0;
  const soldier_info_mgr& store = soldier_info_mgr::get_info_mgr(team);
  // Without in_use_unit_id the side stays null, and every soldier below is registered with unit id
  // -1.
  const ns_team::util_team_abstract* side = in_use_unit_id ? battle_mgr::instance().get_util_team(team) : nullptr;
  for (const int32_t slot : slots->index_list()) {
    const int32_t inventory_index = slots->get_inventory_index(slot);
    // A negative inventory index marks a slot with no soldier; it is skipped like an index the
    // store does not know, and the later slots still count.
    const auto soldier = inventory_index >= 0 ? store.get_item(inventory_index) : nullptr;
    if (soldier == nullptr) continue;
    const auto row = local_data::instance().get_data_using_index(soldier->soldier_index());
    if (row == nullptr) return 0;
    ns_unit::unit_mgr::instance().refresh_global_buff_skill(
        team, part::SOLDIER, row->base_stat(), in_scene_index,
        battle_unit_id(side, soldier->soldier_index(), inventory_index), unit_enum::SOLDIER, soldier->soldier_index(),
        inventory_index);
  }
  return 1;
}

util_buff& soldier_buff_rules() {
  static util_buff rules;
  return rules;
}

}  // namespace ns_unit::soldier
