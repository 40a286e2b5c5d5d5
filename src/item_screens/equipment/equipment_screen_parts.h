#pragma once
// The equipment screens' piece that later work fills: the album's stat
// list. Declared here so the album detail built now can hold it.
#include <cstdint>

#include "engine/component.h"
#include "frame/logic_enums.h"

namespace ns_equipment::album::detail {

// The album's stat rows of one equipment record: the main stat's range,
// then one per additional stat.
class list : public engine::component {
 public:
  virtual bool refresh(const logic::enums::obj_list& in_obj_list) = 0;
};

}  // namespace ns_equipment::album::detail
