#pragma once
// The event hub of region card sets, and whether a card stands anywhere in
// the guild war (a region set or the guild battle scene's decks).
#include <cstdint>

#include "frame/multicast_event.h"

namespace ns_guild_card_equip {

class guild_card_equip_mgr {
 public:
  static guild_card_equip_mgr& instance();

  // Each carries a stage index; raised synchronously.
  multicast_event<void(int32_t)> event_equip_item_refresh;
  multicast_event<void(int32_t)> event_inventory_refresh;
  multicast_event<void(int32_t)> event_refresh;

  int dispatch_equip_item_refresh(int32_t in_stage) const { return event_equip_item_refresh.dispatch(in_stage) ? 1 : 0; }
  int dispatch_inventory_refresh(int32_t in_stage) const { return event_inventory_refresh.dispatch(in_stage) ? 1 : 0; }
  int dispatch_refresh(int32_t in_stage) const { return event_refresh.dispatch(in_stage) ? 1 : 0; }

  bool is_equipped_include_all(int32_t in_card) const;

 private:
  guild_card_equip_mgr() = default;
};

}  // namespace ns_guild_card_equip
