#pragma once
// The normal-attack kind a unit attacks with, as the unit and its states use
// it. The combat kinds implement it and the attack-kind maker (through the
// unit links) builds one per unit.

#include <vector>

#include "engine/vec.h"

namespace ns_unit {

class unit;

class unit_attack_abstract {
 public:
  // The states choose their attack state by it.
  enum class kind { NORMAL, DEFENSE, MAKE };

  virtual ~unit_attack_abstract() = default;

  virtual kind attack_kind() const { return kind::NORMAL; }
  // Starts an attack on the target; false when it cannot.
  virtual bool attack_ready(unit* in_target, bool in_is_multi_enable) = 0;
  // The model's attack event: the hits leave from these positions.
  virtual bool attack_start(bool in_is_skill, int in_index, const std::vector<engine::vec2>& in_bullet_pos_list) = 0;
  virtual bool attack_target_add(unit* in_target, bool in_is_extra) = 0;
  virtual bool attack_target_reset() = 0;
  // In the middle of an attack.
  virtual bool is_attack() const = 0;
  virtual void reset() = 0;
};

}  // namespace ns_unit
