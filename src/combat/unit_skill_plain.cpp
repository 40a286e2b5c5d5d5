/*
 * Gates a skill on its owner's use count, hands each use on to the skill object manager, and gives
 * derived kinds a null-checked way to the owner's abilities.
 */
#include "combat/unit_skill_plain.h"

#include "combat/skill_obj_mgr.h"
#include "units/unit.h"

namespace ns_unit {

bool unit_skill_plain::is_enable_use() const {
  return unit_ != nullptr && unit_->data() != nullptr && unit_->data()->has_enough_skill_count();
}

int unit_skill_plain::use_skill(const std::vector<unit*>* in_targets, bool in_need_notice,
                                std::shared_ptr<ns_skill::skill_effect_data> in_skill_effect_data,
                                int32_t in_target_type) {
  if (!in_skill_effect_data || unit_ == nullptr) return 0;
  return ns_skill_obj::skill_obj_mgr::instance().make_skill(unit_, in_targets, in_need_notice,
                                                            std::move(in_skill_effect_data), in_target_type)
             ? 1
             : 0;
}

// Drops the link to the owner without deleting it; from then on is_enable_use answers false and
// use_skill answers 0, as both test unit_.
void unit_skill_plain::dispose() {
  unit_ = nullptr;
  skill_index_ = -1;
}

const ns_ability::ability_container* unit_skill_plain::owner_abilities() const {
  return unit_ != nullptr && unit_->brain() != nullptr ? unit_->brain()->ability_data() : nullptr;
}

}  // namespace ns_unit
