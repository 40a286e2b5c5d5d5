/*
 * Judges whether a unit's skill parameters fit together, where true means they do not. Checks
 * common to both kinds come first; passive skills then go to the ability rules and active ones to
 * check_active().
 */
#include "combat/skill_util_exception.h"

#include "abilities/ability_mgr.h"
#include "abilities/ability_stat_data.h"
#include "combat/skill_mgr.h"

namespace ns_skill {

bool util_exception::check_exception(int32_t in_skill_index, float in_ratio, float in_prob, float in_cooltime,
                                     int32_t in_target_type, float in_range_circle) const {
  // No skill at all counts as consistent, so this must come before the checks that would reject
  // its other values.
  if (in_skill_index == -1) return false;
  const auto row = skill_mgr::get_data(in_skill_index);
  if (in_target_type == -1 || in_prob <= 0.0f || in_ratio <= 0.0f || !row) return true;
  if (row->use_type() == skill_enum::use_type::PASSIVE) {
    // The cooldown is not handed over: for passive skills it plays no part in the answer.
    const ns_ability::ability_stat_data record(static_cast<ns_ability::ability_enum::index>(row->ability_index()),
                                               in_ratio, in_prob, -1.0f, -1.0f, -1.0f, in_range_circle,
                                               in_target_type, -1);
    return ns_ability::ability_mgr::instance().check_exception(&record, in_skill_index);
  }
  if (row->use_type() != skill_enum::use_type::ACTIVE) return false;
  return check_active(in_skill_index, row->target_team(), row->action_type(), in_cooltime, in_target_type,
                      in_range_circle);
}

bool util_exception::check_active(int32_t in_skill_index, int32_t in_target_team, int32_t in_action_type,
                                  float in_cooltime, int32_t in_target_type, float in_range_circle) {
  // A cooldown of 0.5 is rejected, while exactly 1 goes on to the target checks.
  if (in_cooltime < 1.0f) return true;
  const bool myself = in_target_type == skill_enum::MYSELF;
  // Aiming at oneself contradicts both an enemy target team and an attack.
  if (myself && (in_target_team == 1 || in_action_type == skill_enum::ATTACK)) return true;
  if (in_target_type == skill_enum::SQUAD && in_target_team != 0) return true;
  if (in_range_circle > 0.0f && !is_proper_target_type_using_range_circle(in_target_type)) return true;
  // MAKE_GHOST alone requires a circle above 0.
  return in_skill_index == static_cast<int32_t>(skill_enum::index::MAKE_GHOST) && in_range_circle <= 0.0f;
}

}  // namespace ns_skill
