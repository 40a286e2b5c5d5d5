#pragma once
// The equipment screens' pieces that later work fills: the manage tab part
// that connects the inventory and detail panels, and the album's stat list.
// Declared here so the screens built now can hold them.
#include <cstdint>

#include "engine/component.h"
#include "frame/logic_enums.h"
#include "ui/part_abstract.h"

namespace ns_equipment::manage::manage {

// The MANAGE tab part: refreshed with (scene); raises the inventory refresh,
// picks the first item on its first refresh and turns selections into
// equip-item refreshes for the hero wearing the item.
class part_manage : public part_abstract {};

}  // namespace ns_equipment::manage::manage

namespace ns_equipment::album::detail {

// The album's stat rows of one equipment record: the main stat's range,
// then one per additional stat.
class list : public engine::component {
 public:
  virtual bool refresh(const logic::enums::obj_list& in_obj_list) = 0;
};

}  // namespace ns_equipment::album::detail
