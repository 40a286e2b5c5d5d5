#pragma once
// A soldier of a party as the party model lists it, and one placement as a
// party load sends it.
#include <cstdint>

#include "heroes/soldier_equip_enum.h"

namespace ns_soldier_equip {

struct soldier_equip_data {
  int32_t hero_index_ = -1;
  int32_t slot_ = -1;
  soldier_equip_enum::pos_type pos_type_ = soldier_equip_enum::NONE;
  int32_t soldier_index_ = -1;  // the soldier kind

  int32_t hero_index() const { return hero_index_; }
  int32_t slot() const { return slot_; }
  soldier_equip_enum::pos_type pos_type() const { return pos_type_; }
  int32_t soldier_index() const { return soldier_index_; }
};

struct soldier_equip_inven_data {
  int32_t hero_index_ = -1;
  int32_t slot_ = -1;
  int32_t inventory_index_ = -1;
  soldier_equip_enum::pos_type pos_type_ = soldier_equip_enum::NONE;

  bool is_valid() const {
    return hero_index_ != -1 && slot_ >= 0 && inventory_index_ >= 0 && pos_type_ != soldier_equip_enum::NONE;
  }
};

}  // namespace ns_soldier_equip
