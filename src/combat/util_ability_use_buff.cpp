/*
 * Puts the effect of an ability entry on units through a chain of use_buff overloads, each filling
 * in what the next one needs. The unit form takes team, stats and abilities from the unit, the
 * next derives action and side from the ability row, the one after it searches the targets, and
 * the list form builds one record and applies it. Card use enters at the second form without a
 * unit, and the form for a given source and target skips lookup and search. The record finally
 * goes through use_buff_internal to util_buff.
 */
#include "combat/util_ability_use_buff.h"

#include "abilities/ability_mgr.h"
#include "combat/ability_frame_schedule.h"
#include "combat/converter_tables.h"
#include "combat/skill_obj_mgr.h"
#include "combat/util_ability.h"
#include "combat/util_buff.h"
#include "combat/util_skill_target.h"
#include "engine/ref.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

using ab_type = ns_ability::ability_enum::type;
constexpr int32_t OWN_TEAM = 0;
constexpr int32_t OTHER_TEAM = 1;

// The action and the side (0 own, 1 other) an ability type's buff goes to; false for non-buffs.
bool buff_target_of(int32_t in_ability_index, int32_t& out_action, int32_t& out_target_team) {
  const auto row = ns_ability::ability_mgr::get_data(in_ability_index);
  if (row == nullptr) return false;
  switch (row->type()) {
    case ab_type::BUFF: out_action = ns_skill::skill_enum::BUFF; out_target_team = OWN_TEAM; return true;
    case ab_type::DEBUFF: out_action = ns_skill::skill_enum::DEBUFF; out_target_team = OTHER_TEAM; return true;
    // A STAT row is treated like BUFF here, so using such an entry puts a buff record on the own
    // side.
    case ab_type::STAT: out_action = ns_skill::skill_enum::BUFF; out_target_team = OWN_TEAM; return true;
    case ab_type::ATTACK: out_action = ns_skill::skill_enum::ATTACK; out_target_team = OTHER_TEAM; return true;
    default: return false;
  }
}

// Gives null while the record hook is unset, and both callers then report false.
ability_engine_links::record_ptr make_record(unit* in_src, const ns_ability::ability_stat_data& in_entry,
                                             const unit_stat* in_stat, const ns_ability::ability_container* in_abilities,
                                             int32_t in_unit_type, int32_t in_unit_index) {
  const ability_engine_links& links = ability_engine_links::instance();
  return links.make_buff_record ? links.make_buff_record(in_src, in_entry, in_stat, in_abilities, in_unit_type,
                                                         in_unit_index)
                                : nullptr;
}

}  // namespace

bool util_ability_use_buff::use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const {
  if (in_unit == nullptr || in_ability_stat_data == nullptr) return false;
  return use_buff(in_unit, in_ability_stat_data, in_unit->team(), in_unit->stat(), util_ability::abilities_of(in_unit),
                  in_unit->unit_type(), in_unit->index());
}

bool util_ability_use_buff::use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                                     team_type in_team, const unit_stat* in_unit_stat,
                                     const ns_ability::ability_container* in_ability_data, int32_t in_unit_type,
                                     int32_t in_unit_index) const {
  if (in_ability_stat_data == nullptr) return false;
  int32_t action = -1;
  int32_t target_team = -1;
  // Types without a mapping, such as SKILL, stop here, before action and side could be used with
  // their -1 start values.
  if (!buff_target_of(in_ability_stat_data->index(), action, target_team)) return false;
  return use_buff(in_unit, in_ability_stat_data, in_team, action, in_ability_stat_data->target_type(), target_team,
                  in_unit_stat, in_ability_data, in_unit_type, in_unit_index);
}

bool util_ability_use_buff::use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                                     team_type in_team, int32_t in_action_type, int32_t in_target_type,
                                     int32_t in_target_team, const unit_stat* in_unit_stat,
                                     const ns_ability::ability_container* in_ability_data, int32_t in_unit_type,
                                     int32_t in_unit_index) const {
  if (in_ability_stat_data == nullptr) return false;
  // Checked before the search, so an ability that converts to no buff costs no target lookup.
  if (converter_ability_buff_mgr::instance().get_buff_index(in_ability_stat_data->index()) < 0) return false;
  const auto targets = util_skill_target::instance().find_target(
      in_team, in_unit, -1, in_action_type, in_target_type, in_target_team, true, in_ability_stat_data->range(),
      in_ability_stat_data->range_circle());
  // Just a missing result ends here; an empty target list is turned away by the list form.
  if (!targets) return false;
  return use_buff(in_unit, &*targets, in_ability_stat_data, in_unit_stat, in_ability_data, in_unit_type,
                  in_unit_index);
}

// The stats are required, while the unit may be null, as it is for cards. The result differs by
// count: with one target it is that of do_buff, with several it says just that the work was
// scheduled.
bool util_ability_use_buff::use_buff(unit* in_unit, const std::vector<unit*>* in_target_list,
                                     const ns_ability::ability_stat_data* in_ability_stat_data,
                                     const unit_stat* in_unit_stat,
                                     const ns_ability::ability_container* in_ability_data, int32_t in_unit_type,
                                     int32_t in_unit_index) const {
  if (in_target_list == nullptr || in_ability_stat_data == nullptr || in_unit_stat == nullptr ||
      in_target_list->empty())
    return false;
  const auto record =
      make_record(in_unit, *in_ability_stat_data, in_unit_stat, in_ability_data, in_unit_type, in_unit_index);
  if (record == nullptr) return false;
  if (in_target_list->size() == 1) return use_buff_internal(in_unit, in_target_list->front(), record.get());
  // Scheduled work may run after a unit is gone, so it holds refs and asks them again at call time
  // instead of keeping raw pointers.
  const engine::ref<unit> src(in_unit);
  for (size_t i = 0; i < in_target_list->size(); ++i) {
    unit* target = (*in_target_list)[i];
    if (target == nullptr) return false;
    // Each closure copies the record pointer, so all targets share the one record built above,
    // even after this function has returned. It also captures this, so the object has to exist
    // until the last scheduled call has run.
    schedule_ability_work(ns_timer::timer_enum::DO_BUFF, ns_skill_obj::skill_obj_mgr::frame_delay(i),
                          [this, src, aim = engine::ref<unit>(target), record] {
                            // A unit that left the battle meanwhile takes nothing.
                            if (aim.get() != nullptr) use_buff_internal(src.get(), aim.get(), record.get());
                          });
  }
  return true;
}

// Takes the pair as given: range, side and the ability's buff mapping are not looked at here. Both
// units must be alive at the time of the call.
bool util_ability_use_buff::use_buff(unit* in_src, unit* in_target,
                                     const ns_ability::ability_stat_data* in_ability_stat_data) const {
  if (in_src == nullptr || in_target == nullptr || in_src->is_dead() || in_target->is_dead() ||
      in_ability_stat_data == nullptr)
    return false;
  const auto record = make_record(in_src, *in_ability_stat_data, in_src->stat(), util_ability::abilities_of(in_src),
                                  in_src->unit_type(), in_src->index());
  return record != nullptr && use_buff_internal(in_src, in_target, record.get());
}

bool util_ability_use_buff::use_buff_internal(unit* in_src, unit* in_target,
                                              const ns_skill::skill_effect_data* in_skill_effect_data) const {
  return util_buff::instance().do_buff(in_target, in_src, in_skill_effect_data);
}

// Without a unit the team has to come from the caller, and the hero's facts supply stats and
// index. A hero without stats passes the check here but ends with false, at the latest in the list
// form.
bool util_ability_use_buff::use_buff_using_card(const ability_hero_facts* in_hero_info,
                                                const ns_ability::ability_stat_data* in_ability_stat_data,
                                                team_type in_team) const {
  if (in_hero_info == nullptr || in_ability_stat_data == nullptr) return false;
  return use_buff(nullptr, in_ability_stat_data, in_team, in_hero_info->stat, nullptr, unit_enum::HERO,
                  in_hero_info->hero_index);
}

}  // namespace ns_unit
