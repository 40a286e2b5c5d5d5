#pragma once
// Builds the skill kind object that `util_skill_make` chose, and runs a
// unit's own skill use (its use record, then `util_skill`).
#include <cstdint>
#include <memory>
#include <optional>

#include "combat/unit_skill_kind.h"
#include "units/unit_links.h"
#include "units/unit_skill_abstract.h"

namespace ns_unit {

class unit_skill_factory {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_factory";
  // The summoning and transforming kinds take the delay flag; the others ignore it.
  static std::unique_ptr<unit_skill_abstract> make(unit_skill_kind in_kind, unit& in_unit, int32_t in_skill_index,
                                                   bool in_need_delay);
  // The unit's use on its skill event: the record of its skill (knock-back on) and its skill target type;
  // false without a record or when nothing was used.
  static bool use_own_skill(unit& io_unit);
  // What the skill tables say of a skill for the unit's brain; none without row.
  static std::optional<unit_skill_facts> skill_facts(int32_t in_skill_index);
};

}  // namespace ns_unit
