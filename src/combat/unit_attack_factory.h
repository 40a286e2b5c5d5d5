#pragma once
// Builds the normal-attack kind object a choice names (see util_attack_make).
#include <memory>

#include "combat/unit_attack_base.h"
#include "combat/unit_attack_choice.h"

namespace ns_unit {

class unit_attack_factory {
 public:
  // None for NONE.
  static std::unique_ptr<unit_attack_base> make(const unit_attack_choice& in_choice, unit& io_unit);
  // The kind the attack-kind maker chooses for the unit; none when it chooses none.
  static std::unique_ptr<unit_attack_base> make_for(unit& io_unit);
};

}  // namespace ns_unit
