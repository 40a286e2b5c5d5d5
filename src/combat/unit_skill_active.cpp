/*
 * Looks up whom the owner's skill would hit and keeps the answer until the next refresh, reset or
 * disposal. refresh_target must run before is_enable_use, since a use is allowed only on a stored,
 * non-empty list. The lookup combines the skill row, the owner's own skill data and its abilities.
 */
#include "combat/unit_skill_active.h"

#include "abilities/ability_container.h"
#include "abilities/ability_stat_data.h"
#include "combat/skill_mgr.h"
#include "combat/util_skill.h"
#include "combat/util_skill_target.h"
#include "units/unit.h"

namespace ns_unit {

bool unit_skill_active::refresh_target() {
  if (unit_ == nullptr) return false;
  // Done before the checks, so a refused refresh leaves no old targets behind.
  reset();
  const ns_ability::ability_container* abilities = owner_abilities();
  if (unit_->skill_index() != skill_index_ || abilities == nullptr) return false;
  // Row, target type and search use the index found here, while the ranges come from the owner's
  // own skill data.
  const int32_t skill = util_skill::find_skill_index(abilities, skill_index_);
  const auto row = ns_skill::skill_mgr::get_data(skill);
  if (!row) return false;
  const unit_skill_data& own = unit_->data()->skill_data();
  target_type_ = util_skill::get_target_type(abilities, skill, own.target_type, false);
  target_list_ = util_skill_target::instance().find_target(
      static_cast<ns_team::team_enum::team_type>(unit_->team_for_find_target()), unit_, skill, row->action_type(),
      target_type_, row->target_team(), true, own.range, range_circle());
  return true;
}

float unit_skill_active::range_circle() const {
  // Relies on refresh_target having checked the owner and its abilities.
  const float own = unit_->data()->skill_data().range_circle;
  const ns_ability::ability_stat_data* change =
      owner_abilities()->get_ability_stat_data(ns_ability::ability_enum::SKILL_TARGET_RANGE_CIRCLE_CHANGE);
  return change != nullptr && change->is_enable_use(-1.0f, true) ? change->ratio() : own;
}

bool unit_skill_active::is_enable_use() const {
  return target_list_ && !target_list_->empty() && unit_skill_plain::is_enable_use();
}

void unit_skill_active::reset() {
  target_list_.reset();
  target_type_ = -1;
}

void unit_skill_active::dispose() {
  unit_skill_plain::dispose();
  // Ends the life of the vector that target_list() points to.
  target_list_.reset();
}

void unit_skill_active_but_passive::do_after_skill_ani() {
  if (unit_ != nullptr) unit_->set_did_use_skill(true);
}

}  // namespace ns_unit
