#pragma once
// Which unit skill kind a skill index is made as, and the making through the
// skill kinds' constructor link.
#include <cstdint>
#include <memory>
#include <optional>

#include "units/unit_skill_abstract.h"
#include "combat/unit_skill_kind.h"

namespace ns_unit {

class util_skill_make {
 public:
  static constexpr const char* TAG = "ns_unit.util_skill_make";
  static util_skill_make& instance();

  // Nothing for skill index -1 or a skill without a row.
  static std::optional<unit_skill_kind> choose_kind(int32_t in_skill_index);
  std::unique_ptr<unit_skill_abstract> make_unit_skill(unit* in_unit, int32_t in_skill_index, bool in_need_delay) const;

 private:
  util_skill_make() = default;
};

}  // namespace ns_unit
