/*
 * Routes an ability entry to the code that carries it out. Depending on the trigger, it finds the
 * entry from an ended timer, takes one given by a card or sub-weapon, or takes a revival record.
 * Work then goes either to the owned skill, buff and make users or through the functions in
 * ability_engine_links, which may be unset and are tested before each call.
 */
#include "combat/util_ability_engine.h"

#include "abilities/ability_container.h"
#include "abilities/ability_mgr.h"
#include "combat/converter_tables.h"
#include "combat/util_ability.h"
#include "combat/util_ability_src.h"
#include "units/unit.h"
#include "units/unit_revival_data.h"

namespace ns_unit {

util_ability_engine& util_ability_engine::instance() {
  static util_ability_engine made;
  return made;
}

// True means the timer belongs to an ability and the unit has a container, even if no entry was
// left to fire.
bool util_ability_engine::use_ability_when_cooltime_end(unit* in_unit, cooltime_enum::type in_cooltime_type) const {
  const ns_ability::ability_container* abilities = util_ability::abilities_of(in_unit);
  if (abilities == nullptr) return false;
  const int32_t index = converter_cooltime_ability_mgr::instance().get_ability_type(in_cooltime_type);
  if (index < 0) return false;
  const ns_ability::ability_stat_data* entry = abilities->get_ability_stat_data(index);
  const ability_engine_links& links = ability_engine_links::instance();
  if (entry != nullptr && links.use_ability) {
    // A copy: the use may take the entry out of the container.
    const ns_ability::ability_stat_data fired = *entry;
    links.use_ability(*in_unit, fired);
  }
  if (ns_ability::ability_mgr::is_use_once(index)) return true;
  // Looked up afresh because the use above may have removed the entry or moved it; the earlier
  // pointer must not be used again. A removed entry is not armed.
  if (const ns_ability::ability_stat_data* again = abilities->get_ability_stat_data(index))
    in_unit->brain()->check_add_ability_cooltime(again, false);
  return true;
}

bool util_ability_engine::attack_equipment_sub(unit* in_unit,
                                               const ns_ability::ability_stat_data* in_ability_stat_data) const {
  if (in_unit == nullptr || in_ability_stat_data == nullptr) return false;
  const int32_t sub =
      converter_ability_equipment_sub_mgr::instance().get_equipment_sub_index(in_ability_stat_data->index());
  const ability_engine_links& links = ability_engine_links::instance();
  // The order of the tests matters: an ability with no sub-weapon gives a negative index and must
  // not reach the link.
  return sub >= 0 && links.ready_skill_equipment_sub && links.ready_skill_equipment_sub(*in_unit, sub);
}

// The entry supplies the index and source stat, while the ability's data row decides which user
// handles it. A side without a matching source hero plays nothing.
bool util_ability_engine::use_ability_using_card(const ns_ability::ability_stat_data* in_ability_stat_data,
                                                 team_type in_team) const {
  if (in_ability_stat_data == nullptr) return false;
  const auto row = ns_ability::ability_mgr::get_data(in_ability_stat_data->index());
  if (row == nullptr) return false;
  const auto src = util_ability_src::instance().find_src(in_team, in_ability_stat_data->src_stat_index());
  if (!src) return false;
  using type = ns_ability::ability_enum::type;
  switch (row->type()) {
    case type::BUFF:
    case type::DEBUFF: return util_ability_use_buff_.use_buff_using_card(&*src, in_ability_stat_data, in_team);
    case type::SUMMON: return util_ability_use_make_.use_make_using_card(&*src, in_ability_stat_data, in_team);
    case type::SKILL: return util_ability_use_skill_.use_skill_using_card(&*src, in_ability_stat_data, in_team);
    // Card entries of other types have no effect and report false.
    default: return false;
  }
}

bool util_ability_engine::use_revival(const unit_revival_data* in_revival_data) const {
  // A ratio of 0 or less would bring the unit back without hp, so it counts as no revival.
  if (in_revival_data == nullptr || in_revival_data->hp_ratio_ <= 0.0f) return false;
  const ability_engine_links& links = ability_engine_links::instance();
  return links.revive && links.revive(*in_revival_data);
}

}  // namespace ns_unit
