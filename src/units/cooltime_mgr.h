#pragma once
// Which buff timer types keep a single, renewed entry per unit.
#include "frame/battle_enums.h"

namespace ns_unit {

class cooltime_mgr {
 public:
  static cooltime_mgr& instance();
  bool is_cooltime_unique_type(cooltime_enum::type in_type) const;

 private:
  cooltime_mgr() = default;
};

}  // namespace ns_unit
