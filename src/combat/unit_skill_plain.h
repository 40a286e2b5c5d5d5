#pragma once
// The plain skill kind: a use goes to the skill objects, the skill may be used
// while the owner's record allows another use. The other kinds derive from it.
#include <cstdint>
#include <memory>
#include <vector>

#include "units/unit_skill_abstract.h"

namespace ns_ability {
class ability_container;
}

namespace ns_unit {

class unit_skill_plain : public unit_skill_abstract {
 public:
  unit_skill_plain(unit* in_unit, int32_t in_skill_index) : skill_index_(in_skill_index), unit_(in_unit) {}

  bool refresh_target() override { return true; }
  bool is_enable_use() const override;
  void reset() override {}
  void do_after_skill_ani() override {}
  // 0 without record or owner; else the skill objects' answer.
  int use_skill(const std::vector<unit*>* in_targets, bool in_need_notice,
                std::shared_ptr<ns_skill::skill_effect_data> in_skill_effect_data, int32_t in_target_type) override;
  void dispose() override;
  const std::vector<unit*>* target_list() const override { return nullptr; }
  int32_t target_type() const override { return -1; }

  int32_t skill_index() const { return skill_index_; }
  unit* owner() const { return unit_; }

 protected:
  const ns_ability::ability_container* owner_abilities() const;

  int32_t skill_index_ = -1;
  unit* unit_ = nullptr;
};

}  // namespace ns_unit
