/*
 * Carries a skill use from its record to the skill object that performs it. Control runs down a
 * chain: settle the skill index and row, choose the targets, check that the use may go ahead, then
 * perform it; callers that already have targets enter halfway. An ability's use searches for
 * targets and runs on a temporary skill object, while a unit's own use relies on the skill object
 * linked to the unit. Other systems are reached through callbacks in skill_use_links, each tested
 * before it is called. The result is 1 for a use that was carried out and 0 otherwise.
 */
#include "combat/util_skill.h"

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "abilities/ability_stat_data.h"
#include "combat/skill_mgr.h"
#include "combat/skill_use_links.h"
#include "combat/util_skill_make.h"
#include "combat/util_skill_target.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

using ab = ns_ability::ability_enum;
using idx = ns_skill::skill_enum::index;

const skill_use_links& links() { return skill_use_links::instance(); }

const ns_ability::ability_container* abilities_of(const unit* in_unit) {
  return in_unit != nullptr && in_unit->brain() != nullptr ? in_unit->brain()->ability_data() : nullptr;
}

}  // namespace

util_skill& util_skill::instance() {
  // One shared object, built on the first call.
  static util_skill skill;
  return skill;
}

int32_t util_skill::find_skill_index(const ns_ability::ability_container* in_abilities,
                                     int32_t in_default_skill_index) {
  if (in_abilities == nullptr) return in_default_skill_index;
  // The ability must have a ratio above 0 to change the skill; holding it at 0 keeps the default.
  if (in_default_skill_index == static_cast<int32_t>(idx::PINK_FLARE) &&
      in_abilities->get_ratio(ab::SKILL_PINK_FLARE_CHANGE_THREE, true) > 0.0f)
    return static_cast<int32_t>(idx::PINK_FLARE_THREE);
  return in_default_skill_index;
}

int32_t util_skill::get_target_type(const ns_ability::ability_container* in_abilities, int32_t,
                                    int32_t in_default_target_type, bool in_is_ability) {
  // A use that comes from an ability keeps the target type it was given, whatever the unit's own
  // abilities say.
  if (in_is_ability || in_abilities == nullptr) return in_default_target_type;
  const ns_ability::ability_stat_data* change = in_abilities->get_ability_stat_data(ab::SKILL_TARGET_CHANGE);
  if (change != nullptr && change->is_enable_use(-1.0f, true)) return change->target_type();
  return in_default_target_type;
}

int util_skill::use_skill(unit* in_unit, record_ptr in_record, int32_t in_target_type, bool in_is_ability) const {
  const auto* abilities = abilities_of(in_unit);
  // A unit without a brain has no ability container, so it stops here as well.
  if (!in_record || abilities == nullptr) return 0;
  const int32_t skill_index = find_skill_index(abilities, in_record->skill_index());
  const auto row = ns_skill::skill_mgr::get_data(skill_index);
  if (!row) return 0;
  // The record is shared, so its other holders see the new index too. It is written only after the
  // row was found, which leaves the record untouched when the lookup fails.
  in_record->set_skill_index(skill_index);
  return use_skill_using_data(in_unit, row.get(), std::move(in_record), in_target_type, in_is_ability);
}

int util_skill::use_skill_using_data(unit* in_unit, const ns_skill::skill_data* in_skill_data, record_ptr in_record,
                                     int32_t in_target_type, bool in_is_ability) const {
  const auto* abilities = abilities_of(in_unit);
  if (!in_record || in_skill_data == nullptr || abilities == nullptr) return 0;
  if (in_is_ability) {
    const int32_t target_type = get_target_type(abilities, in_skill_data->index(), in_target_type, true);
    // The search uses the range and circle of the record, not of the skill row. It has to come
    // before the record is moved into the call below.
    const auto targets = util_skill_target::instance().find_target(
        static_cast<ns_team::team_enum::team_type>(in_unit->team_for_find_target()), in_unit, in_skill_data->index(), in_skill_data->action_type(), target_type,
        in_skill_data->target_team(), true, in_record->range(), in_record->range_circle());
    // The list pointer refers to the local result, which lives until this call returns; null means
    // that the search gave no list.
    return use_skill_using_target_with_data(in_unit, in_skill_data, targets ? &*targets : nullptr, true,
                                            std::move(in_record), target_type, false, true);
  }
  // A unit's own use takes the target list and type its skill object already holds. The
  // in_target_type argument plays no part on this path, and the type is -1 when there is no list.
  const unit_skill_abstract* kind = links().unit_skill ? links().unit_skill(*in_unit) : nullptr;
  const std::vector<unit*>* targets = kind != nullptr ? kind->target_list() : nullptr;
  const int32_t target_type = targets != nullptr ? kind->target_type() : -1;
  return use_skill_using_target_with_data(in_unit, in_skill_data, targets, true, std::move(in_record), target_type,
                                          false, false);
}

int util_skill::use_skill_using_target(unit* in_unit, int32_t in_skill_index, const std::vector<unit*>* in_targets,
                                       bool in_need_notice, record_ptr in_record, int32_t in_target_type,
                                       bool in_is_force, bool in_is_ability) const {
  const auto row = ns_skill::skill_mgr::get_data(in_skill_index);
  if (!row) return 0;
  return use_skill_using_target_with_data(in_unit, row.get(), in_targets, in_need_notice, std::move(in_record),
                                          in_target_type, in_is_force, in_is_ability);
}

int util_skill::use_skill_using_target_with_data(unit* in_unit, const ns_skill::skill_data* in_skill_data,
                                                 const std::vector<unit*>* in_targets, bool in_need_notice,
                                                 record_ptr in_record, int32_t in_target_type, bool in_is_force,
                                                 bool in_is_ability) const {
  // Death stops even a forced use, since force lifts only the target check below.
  if (in_skill_data == nullptr || in_unit == nullptr || in_unit->is_dead()) return 0;
  if (in_is_force || check_has_target(in_skill_data, in_targets)) {
    if (in_skill_data->trigger_type() == static_cast<int32_t>(ns_skill::skill_enum::trigger_type::BULLET)) {
      // The callback takes a reference, so a missing list is replaced by this lasting empty one.
      static const std::vector<unit*> no_targets;
      // Bullet skills leave the chain here: the callback gets only the unit, skill index and
      // targets, not the record. An unset callback gives 0.
      return links().attack_using_skill &&
                     links().attack_using_skill(*in_unit, in_skill_data->index(), in_targets ? *in_targets : no_targets)
                 ? 1
                 : 0;
    }
    return use_skill_internal(in_unit, in_skill_data->index(), in_targets, in_need_notice, std::move(in_record),
                              in_target_type, in_is_ability);
  }
  // Only a unit's own use without a target is reported to the waiting cooltime; an ability's use
  // just ends with 0.
  if (!in_is_ability && links().add_skill_wating_cooltime) links().add_skill_wating_cooltime(*in_unit);
  return 0;
}

bool util_skill::check_has_target(const ns_skill::skill_data* in_skill_data, const std::vector<unit*>* in_targets) {
  if (in_skill_data == nullptr) return false;
  // Skills that need no target and multi skills pass with an empty or null list; the rest need at
  // least one entry.
  if (!ns_skill::skill_mgr::is_target_need(in_skill_data->action_type())) return true;
  if (ns_skill::skill_mgr::is_multi_skill(in_skill_data->index())) return true;
  return in_targets != nullptr && !in_targets->empty();
}

int util_skill::use_skill_internal(unit* in_unit, int32_t in_skill_index, const std::vector<unit*>* in_targets,
                                   bool in_need_notice, record_ptr in_record, int32_t in_target_type,
                                   bool in_is_ability) const {
  if (!in_record || in_unit == nullptr) return 0;
  if (in_is_ability) {
    // An ability's use gets a skill object of its own, disposed of right after the call, so the
    // unit's linked object is not touched.
    auto kind = util_skill_make::instance().make_unit_skill(in_unit, in_skill_index, false);
    if (!kind) return 0;
    kind->use_skill(in_targets, in_need_notice, std::move(in_record), in_target_type);
    kind->dispose();
    return 1;
  }
  unit_skill_abstract* kind = links().unit_skill ? links().unit_skill(*in_unit) : nullptr;
  // The unit data is checked before the skill runs, because the count below is written to it
  // afterwards.
  if (kind == nullptr || in_unit->data() == nullptr) return 0;
  kind->use_skill(in_targets, in_need_notice, std::move(in_record), in_target_type);
  // The flag and the count record only the unit's own uses; the ability branch returned before
  // reaching them.
  in_unit->set_did_use_skill(true);
  in_unit->data()->set_use_skill_count(in_unit->data()->use_skill_count() + 1);
  return 1;
}

}  // namespace ns_unit
