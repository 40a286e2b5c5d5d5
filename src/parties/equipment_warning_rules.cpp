/*
 * Searches a scene's current party set, party heroes before jokers, for an empty equipment slot
 * that a held item could fill, and stops at the first hit. check_warning walks the set,
 * check_warning_hero looks for empty slots, and check_warning_hero_internal looks for an item that
 * fits one.
 */
#include "parties/equipment_warning_rules.h"

#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "parties/equipment_proper_type.h"
#include "parties/party_info_mgr.h"

namespace ns_equipment {

namespace {

using W = ns_party::party_enum::warning_type;
using wear_store = ns_equipment_equip::equipment_equip_info_mgr_my;

int as_int(W in_value) { return static_cast<int>(in_value); }

}  // namespace

int equipment_warning_rules::check_warning(int32_t in_scene_index, int32_t in_stage_index) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // A guild scene with a stage given passes before the set is looked up, so a missing set cannot
  // turn the answer into UNKNOWN.
  if (scenes && scenes->is_guild_scene(in_scene_index) && in_stage_index >= 0) return as_int(W::OK);
  const ns_party::party_info* set = ns_party::party_info_mgr_my::instance().get_party_info(in_scene_index, -1);
  if (!set) return as_int(W::UNKNOWN);
  for (int32_t slot : set->party_index_list())
    if (check_warning_hero(in_scene_index, set->get_party_hero_index(slot))) return as_int(W::EQUIPMENT_ENABLE);
  for (int32_t slot : set->joker_index_list())
    if (check_warning_hero(in_scene_index, set->get_joker_hero_index(slot))) return as_int(W::EQUIPMENT_ENABLE);
  return as_int(W::OK);
}

bool equipment_warning_rules::check_warning_hero(int32_t in_scene_index, int32_t in_hero_index) const {
  // An empty place (-1), a hero the player does not own and a hero without wear data in this scene
  // raise no warning.
  if (in_hero_index == -1) return false;
  if (!ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index)))
    return false;
  const wear_store& wear = wear_store::instance();
  if (!wear.get_equip_info(in_scene_index, in_hero_index, true)) return false;
  // A negative inventory index marks an empty slot. It is tested first, so the item list is
  // searched only for slots that need an item.
  for (int32_t type = 0; type < static_cast<int32_t>(equipment_enum::type::END); ++type)
    if (wear.get_inventory_index(in_scene_index, in_hero_index, type) < 0 &&
        check_warning_hero_internal(in_scene_index, in_hero_index, type))
      return true;
  return false;
}

bool equipment_warning_rules::check_warning_hero_internal(int32_t in_scene_index, int32_t in_hero_index,
                                                          int32_t in_type) const {
  const equipment_info_struct* group =
      equipment_info_mgr_my::instance().get_item(static_cast<equipment_enum::type>(in_type));
  if (!group) return false;
  const wear_store& wear = wear_store::instance();
  // Wearing is judged within this scene: an item worn only in another scene still counts as free
  // here.
  for (int32_t index : group->index_list()) {
    const auto item = group->get_info_using_inventory_index(index);
    if (item && !item->is_hidden() && proper_type_.is_proper_type(item->base_data().get(), in_hero_index) &&
        !wear.is_equipped(in_scene_index, index))
      return true;
  }
  return false;
}

}  // namespace ns_equipment
