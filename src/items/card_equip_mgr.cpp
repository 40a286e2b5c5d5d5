/*
 * Puts an index test in front of the deck events: a dispatch method here raises its event only
 * when the test passes, and otherwise returns false without reaching a listener. It also turns a
 * failed placement's result code into an error notice. The single instance is created on first
 * use.
 */
#include "items/card_equip_mgr.h"

#include "ui/notice_mgr.h"

namespace ns_card_equip {

namespace {

// Only -1 is refused as a scene. A set of -1, which stands for the current set when a deck is
// looked up, has to be resolved to a real number before an event is raised.
bool scene_set_ok(int32_t in_scene, int32_t in_set) { return in_set >= 0 && in_scene != -1; }

}  // namespace

card_equip_mgr& card_equip_mgr::instance() {
  static card_equip_mgr mgr;
  return mgr;
}

// The slot matters only for FAIL_IMPROPER_TYPE, where the monster slot and the other slots have
// different texts. Results without a case show nothing and return false.
bool card_equip_mgr::show_equip_set_fail_notice(equip_result in_result, int32_t in_slot) {
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  switch (in_result) {
    case equip_result::FAIL: return notices.show_error_notice("");
    case equip_result::FAIL_SAME_TYPE: return notices.show_error_notice("CARD_SAME_NOTICE");
    case equip_result::FAIL_IMPROPER_TYPE:
      return notices.show_error_notice(in_slot == card_equip_enum::MONSTER_CARD_SLOT_INDEX
                                           ? "CARD_SLOT_ERROR_MONSTER"
                                           : "CARD_SLOT_ERROR_NORMAL");
    default: return false;
  }
}

bool card_equip_mgr::dispatch_equip_refresh(int32_t in_scene, int32_t in_set) const {
  return scene_set_ok(in_scene, in_set) && event_equip_refresh.dispatch(in_scene, in_set);
}

bool card_equip_mgr::dispatch_inventory_refresh(int32_t in_scene, int32_t in_set) const {
  return scene_set_ok(in_scene, in_set) && event_inventory_refresh.dispatch(in_scene, in_set);
}

bool card_equip_mgr::dispatch_equip_item_refresh(int32_t in_scene, int32_t in_set) const {
  return scene_set_ok(in_scene, in_set) && event_equip_item_refresh.dispatch(in_scene, in_set);
}

// The inventory index is not tested, so -1, the value of an emptied slot, still reaches the
// listeners.
bool card_equip_mgr::dispatch_equip_set(int32_t in_slot, int32_t in_inventory_index) const {
  return in_slot >= 0 && event_equip_set.dispatch(in_slot, in_inventory_index);
}

bool card_equip_mgr::dispatch_equip_select(int32_t in_inventory_index, card_equip_enum::equip_type in_type) const {
  return in_inventory_index >= 0 && event_equip_select.dispatch(in_inventory_index, in_type);
}

bool card_equip_mgr::dispatch_tab_team_refresh(int32_t in_set) const {
  return in_set >= 0 && event_tab_team_refresh.dispatch(in_set);
}

bool card_equip_mgr::dispatch_current_set_index_set(int32_t in_set) const {
  return in_set >= 0 && event_current_set_index_set.dispatch(in_set);
}

}  // namespace ns_card_equip
