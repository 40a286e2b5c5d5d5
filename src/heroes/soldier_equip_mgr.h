#pragma once
// The slot rule (which soldier may stand in which slot of which hero) and the
// slot events the formation view, party panels and soldier screens redraw on.
#include <cstdint>

#include "frame/multicast_event.h"
#include "heroes/soldier_equip_enum.h"

namespace ns_unit::hero {
class hero_data;
}
namespace ns_unit::soldier {
class soldier_data;
}

namespace ns_soldier_equip {

class soldier_equip_mgr {
 public:
  static soldier_equip_mgr& instance();

  // First match wins: a missing row or negative slot, a different position
  // type (ground, sky, ...), then the slot's type (slot 2 takes SPECIAL kinds only).
  static soldier_equip_enum::equip_result is_enable_equip(const ns_unit::hero::hero_data* in_hero,
                                                          const ns_unit::soldier::soldier_data* in_soldier,
                                                          int32_t in_slot);

  multicast_event<void(int32_t, int32_t)> event_equip_refresh;  // scene, hero
  multicast_event<void(int32_t)> event_inventory_refresh;       // scene
  multicast_event<void()> event_my_team_remake;

  // Each: true when a handler ran; nothing raised for scene -1 (or hero -1).
  bool dispatch_equip_refresh(int32_t in_scene, int32_t in_hero) const;
  bool dispatch_inventory_refresh(int32_t in_scene) const;
  bool dispatch_my_team_remake() const { return event_my_team_remake.dispatch(); }

 private:
  soldier_equip_mgr() = default;
};

}  // namespace ns_soldier_equip
