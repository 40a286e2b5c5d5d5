#pragma once
// Active kinds with rules of their own: the berserker's bleeding (a skill
// object, then the bleeding ability, no targets needed), Robin's volley (a
// projectile per target and skill position, staggered a frame apart) and
// the infinity tower's floor pass (a roll that spends one use).
#include "combat/unit_skill_active.h"

namespace ns_unit {

class unit_skill_berserker_bleeding : public unit_skill_active {
 public:
  explicit unit_skill_berserker_bleeding(unit* in_unit);
  // 1 with an owner, whatever the skill object answered.
  int use_skill(const std::vector<unit*>* in_targets, bool in_need_notice,
                std::shared_ptr<ns_skill::skill_effect_data> in_skill_effect_data, int32_t in_target_type) override;
  bool is_enable_use() const override { return unit_skill_plain::is_enable_use(); }

 private:
  void use_bleeding();
};

class unit_skill_unique_soldier_robin : public unit_skill_active {
 public:
  explicit unit_skill_unique_soldier_robin(unit* in_unit);
  int use_skill(const std::vector<unit*>* in_targets, bool in_need_notice,
                std::shared_ptr<ns_skill::skill_effect_data> in_skill_effect_data, int32_t in_target_type) override;
};

class unit_skill_stage_pass_infinity_tower : public unit_skill_active {
 public:
  explicit unit_skill_stage_pass_infinity_tower(unit* in_unit);
  // Only my side's units in the tower; one use is spent before the floor checks and the roll.
  bool is_enable_use() const override;

 private:
  bool roll() const;
};

}  // namespace ns_unit
