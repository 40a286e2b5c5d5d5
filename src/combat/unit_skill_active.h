#pragma once
// Skills used on targets: the kind keeps the targets of its last refresh
// (the skill target finder's answer for the owner's skill) and is usable
// only with at least one of them. The active-but-passive kind needs no
// targets and marks the skill used when its animation ends.
#include <optional>

#include "combat/unit_skill_plain.h"

namespace ns_unit {

class unit_skill_active : public unit_skill_plain {
 public:
  unit_skill_active(unit* in_unit, int32_t in_skill_index) : unit_skill_plain(in_unit, in_skill_index) {}

  // Refused without owner, when the owner's skill is another one, without abilities or skill row.
  bool refresh_target() override;
  bool is_enable_use() const override;
  void reset() override;
  void dispose() override;
  const std::vector<unit*>* target_list() const override { return target_list_ ? &*target_list_ : nullptr; }
  int32_t target_type() const override { return target_type_; }

 private:
  // The owner's circle, or the usable circle-change ability's ratio.
  float range_circle() const;

  int32_t target_type_ = -1;
  std::optional<std::vector<unit*>> target_list_;
};

class unit_skill_active_but_passive : public unit_skill_plain {
 public:
  unit_skill_active_but_passive(unit* in_unit, int32_t in_skill_index) : unit_skill_plain(in_unit, in_skill_index) {}
  void do_after_skill_ani() override;
};

}  // namespace ns_unit
