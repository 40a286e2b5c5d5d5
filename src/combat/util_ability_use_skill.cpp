/*
 * Runs the skill an entry leads to by three routes: on targets the skill finds, on targets the
 * caller gives, or from a card with no unit behind it. Each route builds a skill record through
 * the engine links, looks up the skill row by the record's index and stops if either is missing.
 * The unit routes hand both to util_skill and may drop the entry afterwards; the card route finds
 * its targets itself and goes straight to the skill object manager.
 */
#include "combat/util_ability_use_skill.h"

#include "abilities/ability_container.h"
#include "combat/skill_mgr.h"
#include "combat/skill_obj_mgr.h"
#include "combat/util_ability.h"
#include "combat/util_skill.h"
#include "combat/util_skill_target.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

// The result is null when the link is not set, so callers test it before reading the skill index.
// in_src is null for a card.
ability_engine_links::record_ptr make_record(unit* in_src, const ns_ability::ability_stat_data& in_entry,
                                             const unit_stat* in_stat, int32_t in_unit_type, int32_t in_unit_index) {
  const ability_engine_links& links = ability_engine_links::instance();
  return links.make_skill_record ? links.make_skill_record(in_src, in_entry, in_stat, in_unit_type, in_unit_index)
                                 : nullptr;
}

ability_engine_links::record_ptr make_unit_record(unit& in_unit, const ns_ability::ability_stat_data& in_entry) {
  return make_record(&in_unit, in_entry, in_unit.stat(), in_unit.unit_type(), in_unit.index());
}

}  // namespace

// Force skips the entry's own readiness test altogether.
bool util_ability_use_skill::is_usable(const ns_ability::ability_stat_data& in_entry, bool in_is_force) {
  return in_is_force || in_entry.is_enable_use(0.0f, false);
}

// Does nothing for a unit without abilities. It may destroy the entry the caller was given, so
// that entry must not be read afterwards.
void util_ability_use_skill::remove_once(unit& io_unit, int32_t in_ability_index) {
  if (ns_ability::ability_container* abilities = util_ability::abilities_of(&io_unit))
    abilities->remove_item(in_ability_index, ns_team::team_enum::NONE, -1, true);
}

bool util_ability_use_skill::use_skill(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                                       bool in_is_once, bool in_is_force) const {
  if (in_unit == nullptr || in_ability_stat_data == nullptr || !is_usable(*in_ability_stat_data, in_is_force))
    return false;
  const auto record = make_unit_record(*in_unit, *in_ability_stat_data);
  const auto row = record != nullptr ? ns_skill::skill_mgr::get_data(record->skill_index()) : nullptr;
  if (row == nullptr) return false;
  // Copied first: the entry may be the container's own, which a once-only use removes.
  const int32_t index = in_ability_stat_data->index();
  // row is held by this function, so the raw pointer stays valid during the call. Only a result of
  // 1 counts as a use.
  const bool used = util_skill::instance().use_skill_using_data(in_unit, row.get(), record,
                                                                in_ability_stat_data->target_type(), true) == 1;
  // A failed use keeps a once-only entry, so it can be tried again.
  if (used && in_is_once) remove_once(*in_unit, index);
  return used;
}

bool util_ability_use_skill::use_skill_using_target(unit* in_unit,
                                                    const ns_ability::ability_stat_data* in_ability_stat_data,
                                                    unit* in_target, bool in_is_once, bool in_is_force) const {
  // Tested here because a list holding one null pointer would pass the empty test of the list
  // form.
  if (in_target == nullptr) return false;
  const std::vector<unit*> targets{in_target};
  return use_skill_using_target(in_unit, in_ability_stat_data, &targets, in_is_once, in_is_force);
}

bool util_ability_use_skill::use_skill_using_target(unit* in_unit,
                                                    const ns_ability::ability_stat_data* in_ability_stat_data,
                                                    const std::vector<unit*>* in_target_list, bool in_is_once,
                                                    bool in_is_force) const {
  if (in_unit == nullptr || in_ability_stat_data == nullptr || in_target_list == nullptr || in_target_list->empty())
    return false;
  if (!is_usable(*in_ability_stat_data, in_is_force)) return false;
  const auto record = make_unit_record(*in_unit, *in_ability_stat_data);
  const auto row = record != nullptr ? ns_skill::skill_mgr::get_data(record->skill_index()) : nullptr;
  if (row == nullptr) return false;
  // Read before the use for the same reason as in use_skill.
  const int32_t index = in_ability_stat_data->index();
  const bool used = util_skill::instance().use_skill_using_target_with_data(
                        in_unit, row.get(), in_target_list, false, record, ns_skill::skill_enum::ONE, true, true) == 1;
  if (used && in_is_once) remove_once(*in_unit, index);
  return used;
}

// With no unit to ask, the hero's stats and index go into the record, and the target search gets
// the side and a null unit. This route has no force or once flag and leaves the entry in place.
bool util_ability_use_skill::use_skill_using_card(const ability_hero_facts* in_hero_info,
                                                  const ns_ability::ability_stat_data* in_ability_stat_data,
                                                  ns_team::team_enum::team_type in_team) const {
  if (in_hero_info == nullptr || in_ability_stat_data == nullptr) return false;
  const auto record =
      make_record(nullptr, *in_ability_stat_data, in_hero_info->stat, unit_enum::HERO, in_hero_info->hero_index);
  const auto row = record != nullptr ? ns_skill::skill_mgr::get_data(record->skill_index()) : nullptr;
  if (row == nullptr) return false;
  const auto targets = util_skill_target::instance().find_target(
      in_team, nullptr, row->index(), row->action_type(), in_ability_stat_data->target_type(), row->target_team(),
      true, record->range(), record->range_circle());
  // No result and an empty list both fail: without targets no skill object is made.
  if (!targets || targets->empty()) return false;
  return ns_skill_obj::skill_obj_mgr::instance().make_skill(nullptr, &*targets, false, record,
                                                            in_ability_stat_data->target_type());
}

}  // namespace ns_unit
