#pragma once
// The sub-weapon rows by index, and whether a sub-weapon attacks (its
// ability then aims at the enemy side).
#include <cstdint>
#include <memory>

#include "combat/equipment_sub_data.h"

namespace ns_equipment_sub {

class equipment_sub_mgr {
 public:
  static equipment_sub_mgr& instance();

  std::shared_ptr<equipment_sub_data> get_data(int32_t in_index) const {
    return local_data::instance().get_data_using_index(in_index);
  }
  bool is_attack_type(int32_t in_index) const {
    const auto row = get_data(in_index);
    return row && row->type() == equipment_sub_enum::ATTACK;
  }

 private:
  equipment_sub_mgr() = default;
};

}  // namespace ns_equipment_sub
