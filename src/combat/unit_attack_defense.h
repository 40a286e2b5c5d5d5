#pragma once
// The kind of units that only hold their ground: it never attacks, and its
// unit stands in the DEFENSE state.
#include "combat/unit_attack_base.h"

namespace ns_unit {

class unit_attack_defense : public unit_attack_base {
 public:
  explicit unit_attack_defense(unit& io_owner) : unit_attack_base(io_owner) {}

  kind attack_kind() const override { return kind::DEFENSE; }
  bool attack_ready(unit*, bool) override { return false; }
  bool attack_target_add(unit*, bool) override { return false; }
  bool attack_start(bool, int, const std::vector<engine::vec2>&) override { return false; }
  bool attack_using_skill(int32_t, const std::vector<unit*>&, const std::vector<engine::vec2>&) override {
    return false;
  }
};

}  // namespace ns_unit
