#pragma once
// One bullet kind of a unit's attack.
#include "frame/battle_enums.h"

namespace ns_unit {

class unit_bullet_info {
 public:
  explicit unit_bullet_info(ns_bullet::bullet_enum::index in_bullet_index) : bullet_index_(in_bullet_index) {}
  ns_bullet::bullet_enum::index bullet_index() const { return bullet_index_; }

 private:
  ns_bullet::bullet_enum::index bullet_index_ = ns_bullet::bullet_enum::NONE;
};

}  // namespace ns_unit
