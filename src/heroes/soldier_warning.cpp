/*
 * Works out whether the party screen should point out an unfilled soldier slot. check_warning()
 * fetches the current party through a callback and passes the party list, then the joker list, to
 * check_warning_heroes(), which asks check_warning_hero() about one hero at a time and stops at
 * the first hit. For a hero, free slots are found first and the soldier store is searched after
 * that.
 */
#include "heroes/soldier_warning.h"

#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr_links.h"
#include "heroes/soldier_local_data.h"

namespace ns_unit::soldier {

namespace {

using ns_soldier_equip::soldier_equip_enum;

}  // namespace

int32_t util_warning::check_warning(int32_t in_scene_index, int32_t in_stage_index) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes && scenes->is_guild_scene(in_scene_index) && in_stage_index >= 0) return OK;
  soldier_party_heroes heroes;
  const auto& current_party = soldier_mgr_links::instance().current_party;
  // An unset callback, or one that reports failure, gives UNKNOWN rather than OK, because no hero
  // has been checked.
  if (!current_party || !current_party(in_scene_index, ns_team::team_enum::MY_TEAM, heroes)) return UNKNOWN;
  const bool warn =
      check_warning_heroes(in_scene_index, heroes.party) || check_warning_heroes(in_scene_index, heroes.joker);
  return warn ? SOLDIER_ENABLE : OK;
}

bool util_warning::check_warning_heroes(int32_t in_scene_index, const std::vector<int32_t>& in_heroes) const {
  for (int32_t hero : in_heroes)
    if (check_warning_hero(in_scene_index, hero)) return true;
  return false;
}

bool util_warning::check_warning_hero(int32_t in_scene_index, int32_t in_hero_index) const {
  if (in_scene_index == -1 || in_hero_index == -1) return false;
  hero::hero_mgr& heroes = hero::hero_mgr::instance();
  const auto hero = hero::hero_info_mgr_my::instance().get_item(static_cast<hero::hero_enum::index>(in_hero_index));
  const auto hero_row = hero ? heroes.get_data(in_hero_index) : nullptr;
  if (!hero_row) return false;
  const ns_soldier_equip::soldier_equip_info_mgr& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  // Free means unlocked by the hero and with no inventory index of 0 or above stored, so a locked
  // slot does not count even though it is empty.
  auto is_free = [&](int32_t in_slot) {
    return heroes.is_soldier_slot_unlock(hero.get(), in_slot) &&
           slots.get_inventory_index(in_scene_index, in_hero_index, in_slot) < 0;
  };
  // Slots 0 and 1 share one flag because a normal soldier is wanted if either is free.
  const bool normal_free = is_free(0) || is_free(1);
  const bool special_free = is_free(soldier_equip_enum::SPECIAL_SLOT);
  if (!normal_free && !special_free) return false;
  const soldier_info_mgr_my& store = soldier_info_mgr_my::instance();
  for (int32_t index : store.index_list()) {
    if (slots.is_equipped(in_scene_index, index)) continue;
    const auto row = local_data::instance().get_data_using_index(store.get_item(index)->soldier_index());
    if (!row) continue;
    const bool is_special = row->type() == soldier_enum::SPECIAL;
    if (is_special && !special_free) continue;
    if (!is_special && !normal_free) continue;
    const int32_t slot = is_special ? soldier_equip_enum::SPECIAL_SLOT : 0;
    // A free slot of the right kind is not enough: the hero's and the soldier's rows must also
    // pass the equip rule. The first soldier that passes ends the search.
    if (ns_soldier_equip::soldier_equip_mgr::is_enable_equip(hero_row.get(), row.get(), slot) ==
        soldier_equip_enum::SUCC)
      return true;
  }
  return false;
}

}  // namespace ns_unit::soldier
