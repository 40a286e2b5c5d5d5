#pragma once
// The one-target pickers, one per action: attack (lowest hp), heal (lowest
// hp ratio among the hurt), buff and debuff (short range first, then
// lowest hp). Each skips absent units and units that fail the query.
#include <vector>

#include "combat/unit_skill_target_data.h"

namespace ns_unit {

class util_skill_target_type {
 public:
  virtual ~util_skill_target_type() = default;
  virtual unit* find_target_one(const unit_skill_target_data& in_query, const std::vector<unit*>& in_candidates) const = 0;

 protected:
  // Whether a later unit equal to the pick replaces it: when it is the source's current target, or
  // always when the source or its data is absent.
  static bool is_preferred_on_tie(const unit_skill_target_data& in_query, const unit& in_later);
};

class util_skill_target_attack : public util_skill_target_type {
 public:
  unit* find_target_one(const unit_skill_target_data& in_query, const std::vector<unit*>& in_candidates) const override;
};

class util_skill_target_heal : public util_skill_target_type {
 public:
  unit* find_target_one(const unit_skill_target_data& in_query, const std::vector<unit*>& in_candidates) const override;
};

class util_skill_target_buff : public util_skill_target_type {
 public:
  unit* find_target_one(const unit_skill_target_data& in_query, const std::vector<unit*>& in_candidates) const override;
};

// Debuffs pick as buffs do.
class util_skill_target_debuff : public util_skill_target_buff {};

}  // namespace ns_unit
