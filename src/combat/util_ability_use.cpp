/*
 * Looks up the ability row of an entry and passes unit and entry to the hook for the row's type,
 * answering 1 or 0.
 */
#include "combat/util_ability_use.h"

#include "abilities/ability_local_data.h"
#include "abilities/ability_stat_data.h"

namespace ns_unit {

namespace {

using ability_type = ns_ability::ability_enum::type;

int answer(bool in_used) { return in_used ? 1 : 0; }

}  // namespace

ability_use_links& ability_use_links::instance() {
  static ability_use_links links;
  return links;
}

util_ability_use& util_ability_use::instance() {
  static util_ability_use use;
  return use;
}

int util_ability_use::use_ability(unit* in_unit, const ns_ability::ability_stat_data* in_data) const {
  if (in_unit == nullptr || in_data == nullptr) return 0;
  const auto row = ns_ability::local_data::instance().get_data_using_index(static_cast<int32_t>(in_data->index()));
  if (!row) return 0;
  const ability_use_links& links = ability_use_links::instance();
  // Each hook is tested before its call, because calling an empty std::function throws; an unset
  // hook therefore answers 0.
  switch (row->type()) {
    // Both flags are off: the entry is not removed after a success and the skill's roll is not
    // skipped.
    case ability_type::SKILL: return answer(links.use_skill && links.use_skill(*in_unit, *in_data, false, false));
    case ability_type::BUFF:
    case ability_type::DEBUFF: return answer(links.use_buff && links.use_buff(*in_unit, *in_data));
    case ability_type::SUMMON: return answer(links.use_make && links.use_make(*in_unit, *in_data));
    case ability_type::EQUIPMENT_SUB:
      return answer(links.attack_equipment_sub && links.attack_equipment_sub(*in_unit, *in_data));
    default: return 0;
  }
}

}  // namespace ns_unit
