#pragma once
// The skill kind object a unit, or a one-off ability use, acts through. The
// kinds themselves belong to the units' use of their skills; skill use
// (`util_skill`) reaches them only through this interface.
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/skill_effect_data.h"

namespace ns_unit {

class unit;

class unit_skill_abstract {
 public:
  virtual ~unit_skill_abstract() = default;
  // 1 when the use went on (the base form hands it to the skill objects), else 0.
  virtual int use_skill(const std::vector<unit*>* in_targets, bool in_need_notice,
                        std::shared_ptr<ns_skill::skill_effect_data> in_skill_effect_data, int32_t in_target_type) = 0;
  virtual void dispose() = 0;
  // An active kind's last refreshed targets; null for the other kinds.
  virtual const std::vector<unit*>* target_list() const = 0;
  virtual int32_t target_type() const = 0;
};

}  // namespace ns_unit
