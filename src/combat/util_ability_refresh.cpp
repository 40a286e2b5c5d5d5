/*
 * Feeds a unit's ability container from three sources: the skill named in its base stat row, the
 * items a hero wears, and the sets those items complete. The skill becomes one entry booked as
 * HERO, while item and set entries are booked as EQUIPMENT, and every one carries the team and
 * unit id given by the caller. Item and set data come through hooks in ability_engine_links, so
 * the equipment path adds nothing until those are filled.
 */
#include "combat/util_ability_refresh.h"

#include "abilities/ability_container.h"
#include "abilities/ability_mgr.h"
#include "combat/skill_mgr.h"
#include "units/unit_base_stat.h"

namespace ns_unit {

util_ability_refresh& util_ability_refresh::instance() {
  static util_ability_refresh made;
  return made;
}

// Goes from the row's skill index to the skill and from there to its ability. A null argument, an
// unknown skill, a negative ability index or a global buff ends with false and leaves the
// container untouched.
bool util_ability_refresh::refresh_ability_using_skill(const unit_base_stat* in_unit_base_stat,
                                                       ns_ability::ability_container* in_ability_data,
                                                       team_type in_team, int32_t in_unit_id) const {
  if (in_unit_base_stat == nullptr || in_ability_data == nullptr) return false;
  const auto skill = ns_skill::skill_mgr::get_data(in_unit_base_stat->skill_index);
  if (skill == nullptr) return false;
  const int32_t ability_index = skill->ability_index();
  if (ability_index < 0 || ns_ability::ability_mgr::is_global_buff(ability_index)) return false;
  const unit_base_stat& row = *in_unit_base_stat;
  const ns_ability::ability_stat_data entry(static_cast<ns_ability::ability_enum::index>(ability_index), row.skill_ratio,
                                            row.skill_probability, row.skill_cooltime, row.skill_duration,
                                            row.skill_range, row.skill_range_circle, row.skill_target_type, -1);
  return in_ability_data->refresh_ability(&entry, false, stat_enum::HERO, in_team, in_unit_id);
}

bool util_ability_refresh::refresh_ability_using_equipment(ns_ability::ability_container* in_ability_data,
                                                           team_type in_team, int32_t in_scene,
                                                           int32_t in_hero_index, int32_t in_unit_id) const {
  const ability_engine_links& links = ability_engine_links::instance();
  if (in_ability_data == nullptr || in_hero_index < 0 || !links.worn_items) return false;
  const auto worn = links.worn_items(in_team, in_scene, in_hero_index);
  if (!worn) return false;
  // One base index per worn slot, gathered while the items are booked so that the set check sees
  // them all together. An item with a negative base index adds no entries, yet its index still
  // takes its place here.
  std::array<int32_t, 4> bases{};
  for (size_t i = 0; i < worn->size(); ++i) {
    refresh_ability_using_equipment_internal(in_ability_data, (*worn)[i], in_team, in_unit_id);
    bases[i] = get_equipment_base_index(&(*worn)[i]);
  }
  check_set_ability(in_ability_data, in_team, in_unit_id, bases);
  // True says that the worn items could be read; the results of the item and set calls do not
  // change it.
  return true;
}

bool util_ability_refresh::refresh_ability_using_equipment_internal(ns_ability::ability_container* in_ability_data,
                                                                    const ability_worn_item& in_item,
                                                                    team_type in_team, int32_t in_unit_id) const {
  if (in_ability_data == nullptr || in_item.base_index < 0) return false;
  for (const ns_ability::ability_stat_data& entry : in_item.abilities)
    in_ability_data->refresh_ability(&entry, false, stat_enum::EQUIPMENT, in_team, in_unit_id);
  return true;
}

bool util_ability_refresh::check_set_ability(ns_ability::ability_container* in_ability_data, team_type in_team,
                                             int32_t in_unit_id, const std::array<int32_t, 4>& in_base_indices) const {
  const ability_engine_links& links = ability_engine_links::instance();
  if (in_ability_data == nullptr || !links.set_abilities) return false;
  const auto abilities = links.set_abilities(in_base_indices);
  // An absent result gives false, whereas a present but empty list books nothing and still gives
  // true.
  if (!abilities) return false;
  for (const ns_ability::ability_stat_data& entry : *abilities)
    in_ability_data->refresh_ability(&entry, false, stat_enum::EQUIPMENT, in_team, in_unit_id);
  return true;
}

}  // namespace ns_unit
