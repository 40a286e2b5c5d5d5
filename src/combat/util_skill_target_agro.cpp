/*
 * Lets a unit with an agro skill change the result of an attack selection. get_agro_target_list
 * tries the single form first and the squad form only if that finds nobody; both find carriers by
 * skill index and leave the decision to use_agro_skill. With in_is_for_use set, that call can also
 * put the carrier into its skill state or count a use, so the order and number of calls matter.
 */
#include "combat/util_skill_target_agro.h"

#include <algorithm>

#include "combat/skill_target_links.h"
#include "frame/battle_enums.h"
#include "units/unit.h"
#include "units/unit_state_table.h"

namespace ns_unit {

namespace {

using idx = ns_skill::skill_enum::index;

const skill_target_links& links() { return skill_target_links::instance(); }

bool has_skill(const unit* in_unit, idx in_skill) {
  return in_unit != nullptr && links().skill_index && links().skill_index(*in_unit) == static_cast<int32_t>(in_skill);
}

int32_t squad_of(const unit& in_unit) { return in_unit.data() ? in_unit.data()->squad_id_ : -1; }

bool shares_squad(const std::vector<unit*>& in_units, const unit& in_unit) {
  return std::any_of(in_units.begin(), in_units.end(),
                     [&](const unit* in_other) { return squad_of(*in_other) == squad_of(in_unit); });
}

bool set_state_skill(unit& io_unit) { return links().set_state_skill && links().set_state_skill(io_unit); }

}  // namespace

std::optional<std::vector<unit*>> util_skill_target_agro::get_agro_target_list(
    unit* in_src, int32_t in_action_type, bool in_is_for_use, std::optional<std::vector<unit*>> in_units) const {
  if (!in_units || in_action_type != ns_skill::skill_enum::ATTACK) return in_units;
  if (auto single = check_agro_skill_attack(in_src, in_is_for_use, *in_units)) return single;
  if (auto squad = check_agro_skill_attack_squad(in_src, in_is_for_use, *in_units)) return squad;
  return in_units;
}

std::optional<std::vector<unit*>> util_skill_target_agro::check_agro_skill_attack(
    unit* in_src, bool in_is_for_use, const std::vector<unit*>& in_units) const {
  for (unit* u : in_units)
    if (has_skill(u, idx::AGRO_SKILL_ATK) && use_agro_skill(u, in_src, in_is_for_use)) return std::vector<unit*>{u};
  return std::nullopt;
}

std::optional<std::vector<unit*>> util_skill_target_agro::check_agro_skill_attack_squad(
    unit* in_src, bool in_is_for_use, const std::vector<unit*>& in_units) const {
  std::vector<unit*> agro;
  for (unit* u : in_units) {
    // The squad test comes before the use, so a second carrier of a squad already drawn is not
    // spent. A carrier that failed is not in agro, so the next one of its squad is still tried.
    if (!has_skill(u, idx::AGRO_SKILL_ATK_SQUAD) || shares_squad(agro, *u)) continue;
    if (use_agro_skill(u, in_src, in_is_for_use)) agro.push_back(u);
  }
  if (agro.empty()) return std::nullopt;
  std::vector<unit*> result = agro;
  // With A and B in squad 1, A the carrier, and C in squad 2, the result is A, C: B is dropped.
  for (unit* u : in_units)
    if (u != nullptr && !shares_squad(agro, *u)) result.push_back(u);
  return result;
}

bool util_skill_target_agro::use_agro_skill(unit* in_agro_unit, unit* in_src, bool in_is_for_use) const {
  if (in_agro_unit == nullptr || in_agro_unit == in_src) return false;
  unit_data* data = in_agro_unit->data();
  if (data == nullptr || !data->has_enough_skill_count()) return false;
  // With a cooltime above 0 the enable link decides, and an unset link means no. Otherwise, also
  // when the cooltime link is unset, the unit's state decides below.
  if (links().skill_cooltime && links().skill_cooltime(*in_agro_unit) > 0.0f) {
    if (!links().is_skill_use_enable || !links().is_skill_use_enable(*in_agro_unit)) return false;
    return !in_is_for_use || set_state_skill(*in_agro_unit);
  }
  const int state = in_agro_unit->current_state_type();
  if (!unit_state_table::is_action_enable(state)) return false;
  if (!in_is_for_use) return true;
  // A unit already in a skill state is not set into it again; the use is counted directly instead.
  if (!unit_state_table::is_skill_ing(state)) return set_state_skill(*in_agro_unit);
  data->set_use_skill_count(data->use_skill_count() + 1);
  return true;
}

}  // namespace ns_unit
