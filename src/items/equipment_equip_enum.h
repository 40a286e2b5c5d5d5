#pragma once
// The wear store's vocabulary: its (empty) constants class and one entry of
// an equip list sent to the server.
#include <cstdint>

namespace ns_equipment_equip {

class equipment_equip_enum {};

struct equipment_equip_data {
  int32_t hero_index_ = -1;
  int32_t equipment_type_ = -1;
  int32_t inventory_index_ = -1;

  bool is_valid() const { return hero_index_ != -1 && equipment_type_ != -1 && inventory_index_ >= 0; }
};

}  // namespace ns_equipment_equip
