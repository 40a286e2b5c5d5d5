#pragma once
// The wear events the equipment screens redraw on, and the owned item a
// hero's record holds in one slot.
#include <cstdint>
#include <memory>

#include "frame/multicast_event.h"

namespace ns_equipment {
class equipment_info;
}

namespace ns_equipment_equip {

class equipment_equip_info;

class equipment_equip_mgr {
 public:
  static equipment_equip_mgr& instance();

  // The item in that slot, from the given side's inventory; null for a null
  // record, an empty slot or an unknown index.
  static std::shared_ptr<ns_equipment::equipment_info> get_equipment_info(const equipment_equip_info* in_record,
                                                                          int32_t in_type, int32_t in_team);

  multicast_event<void(int32_t)> event_equip_refresh;                              // scene
  multicast_event<void(int32_t, int32_t)> event_inventory_refresh;                 // scene, hero
  multicast_event<void(int32_t, int32_t, int32_t, int32_t)> event_equip_item_refresh;  // scene, hero, type, index
  multicast_event<void(int32_t, int32_t)> event_equip_set;                         // type, index

  // Each: true when a handler ran; nothing raised for the refused arguments.
  bool dispatch_equip_refresh(int32_t in_scene) const;
  bool dispatch_inventory_refresh(int32_t in_scene, int32_t in_hero) const;
  bool dispatch_equip_item_refresh(int32_t in_scene, int32_t in_hero, int32_t in_type,
                                   int32_t in_inventory_index) const;
  bool dispatch_equip_set(int32_t in_type, int32_t in_inventory_index) const;

 private:
  equipment_equip_mgr() = default;
};

}  // namespace ns_equipment_equip
