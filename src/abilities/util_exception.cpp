/*
 * Decides whether an ability's numbers can be used, and pulls held numbers back into line with
 * their row. The two overloads that take stat data test their own numbers first, share the
 * duration, cooldown and circle test, and end in the overload that takes plain values, which looks
 * up the ability and matches its target type against the row. The repair overload instead writes
 * to the data it is given and reports a change. Nothing is kept between calls: rows come from
 * ability_mgr, skill lookups from ability_links.
 */
#include "abilities/util_exception.h"

#include "abilities/ability_links.h"
#include "abilities/ability_mgr.h"
#include "frame/battle_enums.h"

namespace ns_ability {

namespace {

using ns_skill::skill_enum;
using ns_team::team_enum;

// A held value outside [min, max] is clamped (the low bound tested first);
// true when it was.
template <class Get, class Set>
bool clamp_into(Get in_get, Set in_set, float in_min, float in_max) {
  // With a range of 0.2 to 0.5, 0.1 becomes 0.2 and 0.9 becomes 0.5. A NaN fails each comparison
  // and so ends at the maximum.
  const float value = in_get();
  if (value >= in_min && value <= in_max) return false;
  in_set(value < in_min ? in_min : in_max);
  return true;
}

}  // namespace

bool util_exception::check_skill_rule(int32_t in_ability_index, float in_cooltime) const {
  const ability_links& links = ability_links::instance();
  // An unset lookup gives -1, which refuses the ability below, so the links must be in place
  // before SKILL rows are checked.
  const int32_t skill = links.skill_index_of ? links.skill_index_of(in_ability_index) : -1;
  if (skill == -1 || !links.skill_row) return true;
  const std::optional<skill_row_view> row = links.skill_row(skill);
  if (!row) return true;
  // Only ATTACK skills can fail here: a cooldown of 0.5 is refused and 1.0 passes, unless
  // is_after_atk exempts the ability.
  return row->action_type == skill_enum::ATTACK && in_cooltime < 1.0f && !ability_mgr::is_after_atk(in_ability_index);
}

bool util_exception::check_exception(int32_t in_ability_index, int32_t in_target_type, int32_t in_skill_index,
                                     float in_cooltime, float in_range_circle) const {
  if (in_target_type == skill_enum::NONE) return true;
  const auto row = ability_mgr::get_data(in_ability_index);
  if (!row) return true;
  if (row->type() == ability_enum::type::SKILL && check_skill_rule(in_ability_index, in_cooltime)) return true;
  const team_enum::team_type side = ability_mgr::get_target_team(row.get(), in_skill_index);
  if (row->is_global_buff() && !ns_skill::is_target_type_global(in_target_type)) return true;
  if (in_target_type == skill_enum::MYSELF && side == team_enum::ENEMY_TEAM) return true;
  if (row->type() == ability_enum::type::TEAM && !ns_skill::is_target_type_team(in_target_type)) return true;
  if (row->type() == ability_enum::type::ATTACK && in_target_type == skill_enum::MYSELF) return true;
  // An ONLY_TYPE row accepts no target but MYSELF. For other rows SQUAD is accepted only when the
  // side is MY_TEAM.
  if (row->sub_type() == ability_enum::sub_type::ONLY_TYPE) {
    if (in_target_type != skill_enum::MYSELF) return true;
  } else if (in_target_type == skill_enum::SQUAD && side != team_enum::MY_TEAM) {
    return true;
  }
  return in_range_circle > 0.0f && !ns_skill::is_proper_target_type_using_range_circle(in_target_type);
}

// A duration equal to the cooldown passes; 8 against a cooldown of 5 is refused unless the ability
// is used once.
bool util_exception::check_common_numbers(int32_t in_index, float in_duration, float in_cooltime,
                                          float in_range_circle) const {
  // A negative cooldown skips the duration-within-cooldown rule.
  if (in_cooltime >= 0.0f && in_duration > in_cooltime && !ability_mgr::is_use_once(in_index)) return true;
  return ability_mgr::is_range_circle_need(in_index) && !(in_range_circle > 0.0f);
}

bool util_exception::check_exception(const ability_stat_data* in_data, int32_t in_skill_index) const {
  if (in_data == nullptr) return true;
  // The negated comparisons refuse a NaN along with zero and negative numbers.
  if (!(in_data->ratio() > 0.0f)) return true;
  if (!(in_data->probability() > 0.0f) || in_data->probability() > 1.0f) return true;
  if (check_common_numbers(in_data->index(), in_data->duration(), in_data->cooltime(), in_data->range_circle()))
    return true;
  return check_exception(in_data->index(), in_data->target_type(), in_skill_index, in_data->cooltime(),
                         in_data->range_circle());
}

bool util_exception::check_exception(const ability_stat_minmax_default_data* in_data,
                                     int32_t in_skill_index) const {
  if (in_data == nullptr) return true;
  if (!(in_data->ratio_min() > 0.0f) || !(in_data->ratio_max() > 0.0f)) return true;
  if (!(in_data->probability_min() > 0.0f) || !(in_data->probability_max() > 0.0f)) return true;
  if (in_data->probability_min() > 1.0f || in_data->probability_max() > 1.0f) return true;
  // Pairs the longest duration with the shortest cooldown, the tightest case: with durations of 2
  // to 6 and cooldowns of 5 to 9, 6 against 5 is refused.
  if (check_common_numbers(in_data->index(), in_data->duration_max(), in_data->cooltime_min(),
                           in_data->range_circle()))
    return true;
  return check_exception(in_data->index(), in_data->target_type(), in_skill_index, in_data->cooltime_max(),
                         in_data->range_circle());
}

bool util_exception::check_exception(ability_stat_data* io_data, const ability_stat_minmax_default_data* in_row) const {
  // Null means nothing was changed here, while in the checks above it means unusable.
  if (io_data == nullptr || in_row == nullptr) return false;
  // The row belongs to another ability, so its ranges say nothing about the held numbers. They are
  // replaced as a whole by a new roll, or left alone when no roll can be had.
  if (io_data->index() != in_row->index()) {
    const ability_links& links = ability_links::instance();
    std::optional<ability_stat_data> roll = links.roll_ability ? links.roll_ability(*in_row) : std::nullopt;
    if (!roll) return false;
    io_data->clone(&*roll);
    return true;
  }
  ability_stat_data& d = *io_data;
  bool changed = false;
  // The |= does not short-circuit, so each clamp runs even after an earlier one has changed
  // something.
  changed |= clamp_into([&] { return d.ratio(); }, [&](float v) { d.set_ratio(v); }, in_row->ratio_min(),
                        in_row->ratio_max());
  changed |= clamp_into([&] { return d.probability(); }, [&](float v) { d.set_probability(v); },
                        in_row->probability_min(), in_row->probability_max());
  changed |= clamp_into([&] { return d.cooltime(); }, [&](float v) { d.set_cooltime(v); }, in_row->cooltime_min(),
                        in_row->cooltime_max());
  changed |= clamp_into([&] { return d.duration(); }, [&](float v) { d.set_duration(v); }, in_row->duration_min(),
                        in_row->duration_max());
  // The row holds one value for these fields, not a range, so any difference is overwritten.
  if (d.range() != in_row->range()) d.set_range(in_row->range()), changed = true;
  if (d.target_type() != in_row->target_type()) d.set_target_type(in_row->target_type()), changed = true;
  if (d.src_stat_index() != in_row->src_stat_index()) d.set_src_stat_index(in_row->src_stat_index()), changed = true;
  if (d.range_circle() != in_row->range_circle()) d.set_range_circle(in_row->range_circle()), changed = true;
  if (d.range_circle() > 0.0f && !ns_skill::is_proper_target_type_using_range_circle(d.target_type()))
    changed = true;
  return changed;
}

bool util_exception::check_exception(const ability_data* in_row) const {
  if (in_row == nullptr || !in_row->is_global_buff()) return false;
  // Exempt rows must leave before the base lookup, which would refuse them for having no base.
  if (ability_mgr::is_global_buff_without_base_index(in_row->index())) return false;
  const auto base = ability_mgr::get_data(in_row->base_index());
  return !base || base->is_global_buff();
}

}  // namespace ns_ability
