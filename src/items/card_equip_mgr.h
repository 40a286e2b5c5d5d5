/*
 * Lets code that changes or browses decks tell its listeners through public events, each with a
 * dispatch method that raises it. Apart from the cancel and team remake events, those methods test
 * their indices first, so raising an event directly skips that test. Two static helpers reduce
 * result codes to success or failure.
 */
#pragma once
// The deck event hub, the placement result tests and the failure notices.
#include <cstdint>

#include "frame/multicast_event.h"
#include "items/card_equip_enum.h"

namespace ns_card_equip {

class card_equip_mgr {
 public:
  using equip_result = card_equip_enum::equip_result;

  static card_equip_mgr& instance();

  multicast_event<void(int32_t, int32_t)> event_equip_refresh;
  multicast_event<void(int32_t, int32_t)> event_inventory_refresh;
  multicast_event<void(int32_t, int32_t)> event_equip_item_refresh;
  // The two numbers here are slot and inventory index, not scene and set as in the three events
  // above.
  multicast_event<void(int32_t, int32_t)> event_equip_set;
  multicast_event<void(int32_t, card_equip_enum::equip_type)> event_equip_select;
  multicast_event<void()> event_equip_cancel;
  multicast_event<void(int32_t)> event_tab_team_refresh;
  multicast_event<void(int32_t)> event_current_set_index_set;
  multicast_event<void(int32_t)> event_my_team_remake;

  static bool is_reset_succ(card_equip_enum::reset_result in_result) {
    return in_result != card_equip_enum::reset_result::FAIL;
  }
  // Depends on the order of the enum: failures are numbered up to FAIL_IMPROPER_TYPE and successes
  // above it. A failure added after that value would count as a success.
  static bool is_equip_succ(equip_result in_result) {
    return static_cast<int32_t>(in_result) > static_cast<int32_t>(equip_result::FAIL_IMPROPER_TYPE);
  }
  static bool show_equip_set_fail_notice(equip_result in_result, int32_t in_slot);

  bool dispatch_equip_refresh(int32_t in_scene, int32_t in_set) const;
  bool dispatch_inventory_refresh(int32_t in_scene, int32_t in_set) const;
  bool dispatch_equip_item_refresh(int32_t in_scene, int32_t in_set) const;
  bool dispatch_equip_set(int32_t in_slot, int32_t in_inventory_index) const;
  bool dispatch_equip_select(int32_t in_inventory_index, card_equip_enum::equip_type in_type) const;
  bool dispatch_equip_cancel() const { return event_equip_cancel.dispatch(); }
  bool dispatch_tab_team_refresh(int32_t in_set) const;
  bool dispatch_current_set_index_set(int32_t in_set) const;
  // The scene is passed on untested, negative values included.
  bool dispatch_my_team_remake(int32_t in_scene) const { return event_my_team_remake.dispatch(in_scene); }

 private:
  card_equip_mgr() = default;
};

}  // namespace ns_card_equip
