/*
 * Merges another maker's numbers into a held PROB entry, judging four fields separately, so the
 * result can mix several makers' numbers.
 */
#include "abilities/ability_container_data.h"

namespace ns_ability {

bool ability_container_data_normal::merge(team_type in_team, int32_t in_unit_id, const ability_stat_data& in_data) {
  if (!data_) data_.emplace(ability_enum::NONE, 0.0f, -1.0f, 0.0f, 0.0f, -1.0f, -1.0f, -1, -1);
  ability_stat_data& held = *data_;
  bool changed = false;
  if (in_data.ratio() > held.ratio()) held.set_ratio(in_data.ratio()), changed = true;
  if (in_data.probability() > held.probability()) held.set_probability(in_data.probability()), changed = true;
  if (in_data.cooltime() < held.cooltime()) held.set_cooltime(in_data.cooltime()), changed = true;
  if (in_data.duration() > held.duration()) held.set_duration(in_data.duration()), changed = true;
  // Equal or worse numbers leave the earlier maker named; fields not compared above, such as
  // range, stay as first stored.
  if (changed) set_maker(in_team, in_unit_id);
  return true;
}

}  // namespace ns_ability
