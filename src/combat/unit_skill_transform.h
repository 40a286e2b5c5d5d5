#pragma once
// Transforming kinds: the user summons a random hero or boss through an inner
// summoning kind and dies 10 frames later. The delayed death applies only to
// the same unit, with the same id and no reset since: a pooled unit object
// taken for a new life in between is left alone.
#include <memory>

#include "combat/unit_skill_make_obj.h"

namespace ns_unit {

class unit_skill_transform : public unit_skill_plain {
 public:
  static constexpr int32_t DEAD_DELAY_FRAMES = 10;
  unit_skill_transform(unit* in_unit, int32_t in_skill_index, std::unique_ptr<unit_skill_make_obj> in_inner);

  // The inner kind's use; when it succeeded the user's death is scheduled and the answer is 1.
  int use_skill(const std::vector<unit*>* in_targets, bool in_need_notice,
                std::shared_ptr<ns_skill::skill_effect_data> in_skill_effect_data, int32_t in_target_type) override;
  bool is_enable_use() const override { return unit_skill_plain::is_enable_use(); }
  void dispose() override;
  const unit_skill_make_obj* inner() const { return unit_skill_make_obj_.get(); }

 private:
  void schedule_dead() const;

  std::unique_ptr<unit_skill_make_obj> unit_skill_make_obj_;
};

class unit_skill_transform_hero : public unit_skill_transform {
 public:
  unit_skill_transform_hero(unit* in_unit, bool in_need_delay);
};

class unit_skill_transform_boss : public unit_skill_transform {
 public:
  unit_skill_transform_boss(unit* in_unit, bool in_need_delay);
};

}  // namespace ns_unit
