/*
 * Decides from position type and slot type whether a hero's slot takes a soldier, and raises the
 * refresh events that the placement stores fire after a change.
 */
#include "heroes/soldier_equip_mgr.h"

#include "heroes/hero_data.h"
#include "heroes/soldier_data.h"

namespace ns_soldier_equip {

soldier_equip_mgr& soldier_equip_mgr::instance() {
  static soldier_equip_mgr mgr;
  return mgr;
}

soldier_equip_enum::equip_result soldier_equip_mgr::is_enable_equip(const ns_unit::hero::hero_data* in_hero,
                                                                    const ns_unit::soldier::soldier_data* in_soldier,
                                                                    int32_t in_slot) {
  using ns_unit::soldier::soldier_enum;
  if (!in_hero || !in_soldier || in_slot < 0) return soldier_equip_enum::FAIL_NOT_EXIST;
  // Compared before the slot, so a sky soldier offered to slot 2 of a ground hero gives FAIL_POS
  // whatever its type.
  if (in_soldier->pos_type() != in_hero->pos_type()) return soldier_equip_enum::FAIL_POS;
  // Each side names the one type it refuses: NORMAL here, SPECIAL in the other slots. A type that
  // is neither passes in both.
  if (in_slot == soldier_equip_enum::SPECIAL_SLOT)
    return in_soldier->type() == soldier_enum::NORMAL ? soldier_equip_enum::FAIL_SLOT_SPECIAL
                                                      : soldier_equip_enum::SUCC;
  return in_soldier->type() == soldier_enum::SPECIAL ? soldier_equip_enum::FAIL_SLOT_NORMAL : soldier_equip_enum::SUCC;
}

bool soldier_equip_mgr::dispatch_equip_refresh(int32_t in_scene, int32_t in_hero) const {
  return in_scene != -1 && in_hero != -1 && event_equip_refresh.dispatch(in_scene, in_hero);
}

bool soldier_equip_mgr::dispatch_inventory_refresh(int32_t in_scene) const {
  return in_scene != -1 && event_inventory_refresh.dispatch(in_scene);
}

}  // namespace ns_soldier_equip
