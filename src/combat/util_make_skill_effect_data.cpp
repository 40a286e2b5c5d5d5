/*
 * Builds the record that describes one skill or buff use, folding a unit's ability bonuses into
 * its raw values. The make_skill_effect_data forms chain: the one taking a use passes its source
 * unit on, the unit form gathers that unit's values and stats, and the explicit form applies the
 * bonuses and creates the record. The ability forms run beside that chain, finding their buff or
 * skill through converter tables and adding far fewer bonuses. The class keeps no state between
 * calls. A null result means that no record could be made, so callers have to test for it.
 */
#include "combat/util_make_skill_effect_data.h"

#include <algorithm>

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "abilities/ability_stat_data.h"
#include "combat/buff_mgr.h"
#include "combat/converter_tables.h"
#include "combat/skill_mgr.h"
#include "combat/skill_obj_data.h"
#include "combat/util_buff.h"
#include "units/unit.h"

namespace ns_skill_obj {

namespace {

using ns_ability::ability_enum;
using ns_skill::skill_effect_data;
using ns_unit::unit;
using record_ptr = util_make_skill_effect_data::record_ptr;

// Null stands for "no abilities" here, whether the unit or its brain is absent; the helpers below
// accept it and add no bonus.
const ns_ability::ability_container* abilities_of(const unit* in_unit) {
  return in_unit != nullptr && in_unit->brain() != nullptr ? in_unit->brain()->ability_data() : nullptr;
}

// A null container counts as a bonus of 0, so a caller can switch a bonus off by passing null, as
// the ability buff form does.
float ability_ratio(const ns_ability::ability_container* in_abilities, int32_t in_index) {
  return in_abilities != nullptr ? in_abilities->get_ratio(in_index, true) : 0.0f;
}

ns_buff::buff_enum::index to_buff(int32_t in_index) { return static_cast<ns_buff::buff_enum::index>(in_index); }

}  // namespace

record_ptr util_make_skill_effect_data::make_skill_effect_data(const skill_obj_data& in_data) const {
  // The record already attached is handed back as the same shared object, not a copy. Its values
  // are left alone, since running it through the builder again would add the bonuses twice.
  if (in_data.skill_effect_data) return in_data.skill_effect_data;
  unit* from = in_data.from.get();
  if (from == nullptr || in_data.skill_index() == -1) return nullptr;
  // The row handle stays in a local so that the raw pointer passed on remains usable for the whole
  // call.
  const auto skill = ns_skill::skill_mgr::get_data(in_data.skill_index());
  return skill ? make_skill_effect_data(from, skill.get(), true) : nullptr;
}

record_ptr util_make_skill_effect_data::make_skill_effect_data(unit* in_unit, const ns_skill::skill_data* in_skill,
                                                               bool in_is_enable_knock_back) const {
  // The record data and the stats are dereferenced below, so both must exist. A missing brain is
  // no obstacle: the use is then built without bonuses.
  if (in_skill == nullptr || in_unit == nullptr || in_skill->index() == -1 || in_unit->data() == nullptr ||
      in_unit->stat() == nullptr)
    return nullptr;
  const ns_unit::unit_skill_data& own = in_unit->data()->skill_data();
  const ns_unit::unit_stat& stat = *in_unit->stat();
  use_values values;
  // These are the raw values. The explicit form adds the bonuses, so adding them here as well
  // would count them twice.
  values.ratio = own.ratio;
  values.duration = own.duration;
  values.probability = own.probability;
  values.range = own.range;
  values.range_circle = own.range_circle;
  values.attack = stat.attack();
  values.skill_attack = stat.skill_attack();
  values.critical_ratio = stat.critical_ratio();
  values.is_enable_knock_back = in_is_enable_knock_back;
  return make_skill_effect_data(in_skill, abilities_of(in_unit), values, in_unit);
}

record_ptr util_make_skill_effect_data::make_skill_effect_data(const ns_skill::skill_data* in_skill,
                                                               const abilities* in_abilities,
                                                               const use_values& in_values, unit* in_unit) const {
  // The unit is not required here and goes to make_dps_data as it came, null included.
  if (in_skill == nullptr || in_skill->index() == -1) return nullptr;
  const int32_t skill = in_skill->index();
  // The order matters: the buff can be swapped by an ability, get_ratio needs the final buff to
  // decide on the damage bonus, and the dps data needs the final ratio.
  const int32_t buff = get_buff_index(skill, in_abilities, in_skill->buff_index());
  const float ratio = get_ratio(skill, in_abilities, in_values.ratio, in_skill->action_type(), buff);
  return std::make_shared<skill_effect_data>(
      skill, to_buff(buff), ns_unit::util_buff::instance().make_dps_data(in_unit, buff, ratio), 0,
      in_values.is_enable_knock_back, in_values.attack, in_values.skill_attack,
      get_duration(in_abilities, in_values.duration), ratio, get_prob(in_abilities, in_values.probability),
      in_values.critical_ratio, in_values.range, in_values.range_circle, true);
}

float util_make_skill_effect_data::get_ratio(int32_t in_skill_index, const abilities* in_abilities, float in_default,
                                             int32_t in_action_type, int32_t in_buff_index) const {
  // Without abilities the default comes back as given, before the cap: 60 stays 60, while the same
  // value with an ability container ends at 50.
  if (in_abilities == nullptr) return in_default;
  float add = 0.0f;
  // The heal test looks the skill up by index, while the attack test below trusts the action type
  // passed in. The two bonuses are independent, so a heal skill with a dps buff collects both.
  if (ns_skill::skill_mgr::is_action_type_heal(in_skill_index))
    add += ability_ratio(in_abilities, ability_enum::HEAL_RATIO_ADD);
  if (in_action_type == ns_skill::skill_enum::ATTACK || ns_buff::buff_mgr::instance().is_dps_attack(in_buff_index))
    add += ability_ratio(in_abilities, ability_enum::SKILL_DAMAGE_ADD);
  // With a default of 49 and a damage bonus of 3 the sum is 52, which is cut to 50.
  return std::min(in_default + add, RATIO_MAX);
}

float util_make_skill_effect_data::get_duration(const abilities* in_abilities, float in_default) const {
  // The threshold is tested on the duration before the bonus. With a bonus of 2, a duration of 0.5
  // stays 0.5 and 1.0 becomes 3.0; a duration of 0 stays 0 too.
  if (in_abilities == nullptr || in_default < DURATION_BONUS_MIN) return in_default;
  return in_default + ability_ratio(in_abilities, ability_enum::BUFF_DURATION_SEC_ADD);
}

// The sum has no upper limit here: 0.9 with a bonus of 0.2 gives 1.1.
float util_make_skill_effect_data::get_prob(const abilities* in_abilities, float in_default) const {
  return in_default + ability_ratio(in_abilities, ability_enum::SKILL_PROB_ADD);
}

int32_t util_make_skill_effect_data::get_buff_index(int32_t in_skill_index, const abilities* in_abilities,
                                                    int32_t in_default) const {
  const bool is_sonata = in_skill_index == static_cast<int32_t>(ns_skill::skill_enum::index::SONATA);
  // Holding the ability is enough, since its ratio is not read. The buff it brings replaces the
  // default instead of joining it.
  if (is_sonata && in_abilities != nullptr && in_abilities->get_item(ability_enum::DAZZLE_ATTACK) != nullptr)
    return ns_buff::buff_enum::DAZZLE_ATTACK;
  return in_default;
}

float util_make_skill_effect_data::get_damage_add_ratio(unit* in_from, unit* in_target, int32_t in_skill_index,
                                                        float in_ratio) const {
  if (!ns_skill::skill_mgr::is_action_type_attack(in_skill_index)) return 0.0f;
  // A ratio of 1 is plain damage, so 1.5 yields 0.5 extra. Only the top is limited: a ratio of 0.6
  // yields -0.4.
  float add = in_ratio - 1.0f;
  const abilities* own = abilities_of(in_from);
  // The bonus comes from the source's abilities but depends on the target's range type. If either
  // is missing, only the bonus is skipped.
  if (own != nullptr && in_target != nullptr && in_target->data() != nullptr &&
      in_target->data()->range_type() == ns_unit::unit_enum::range_type::SHORT)
    add += ability_ratio(own, ability_enum::SKILL_DAMAGE_ADD_SHORT_RANGE_UNIT);
  return std::min(add, DAMAGE_ADD_RATIO_MAX);
}

record_ptr util_make_skill_effect_data::make_skill_effect_data_using_ability_buff(
    unit* in_unit, const ns_ability::ability_stat_data* in_ability) const {
  if (in_unit == nullptr) return nullptr;
  // The stats may be null at this point; the longer form rejects that.
  return make_skill_effect_data_using_ability_buff(in_ability, in_unit->stat(), abilities_of(in_unit),
                                                   in_unit->unit_type(), in_unit->index(), in_unit);
}

record_ptr util_make_skill_effect_data::make_skill_effect_data_using_ability_buff(
    const ns_ability::ability_stat_data* in_ability, const ns_unit::unit_stat* in_stat, const abilities* in_abilities,
    ns_unit::unit_enum::unit_type in_unit_type, int32_t in_unit_index, unit* in_unit) const {
  if (in_ability == nullptr || in_stat == nullptr) return nullptr;
  const int32_t buff = converter_ability_buff_mgr::instance().get_buff_index(in_ability->index());
  if (buff == -1) return nullptr;
  // The bleeding after a skill use grows by its two companion abilities.
  const ns_ability::ability_container* bleeding_bonus =
      in_ability->index() == ability_enum::BLEEDING_AFTER_SKILL_USE ? in_abilities : nullptr;
  // For other abilities bleeding_bonus is null and adds 0. For the bleeding one, a ratio of 0.3
  // with a companion bonus of 0.2 gives 0.5.
  const float ratio = in_ability->ratio() +
                      ability_ratio(bleeding_bonus, ability_enum::BLEEDING_RATIO_ADD_WHEN_BLEEDING_AFTER_SKILL_USE);
  // The sum is tested, not the ability's own ratio, so a bleeding ability with ratio 0 still works
  // through its companion. The probability follows the same rule.
  if (ratio <= 0.0f) return nullptr;
  const float prob = in_ability->probability() +
                     ability_ratio(bleeding_bonus, ability_enum::BLEEDING_PROB_ADD_WHEN_BLEEDING_AFTER_SKILL_USE);
  if (prob <= 0.0f) return nullptr;
  auto dps = ns_unit::util_buff::instance().make_dps_data(in_unit, in_unit_type, in_unit_index, in_stat, buff, ratio);
  // No skill stands behind this record, hence the index -1. Knock-back is off, and the duration is
  // the ability's own, without the duration bonus.
  return std::make_shared<skill_effect_data>(-1, to_buff(buff), std::move(dps), 0, false, in_stat->attack(),
                                             in_stat->skill_attack(), in_ability->duration(), ratio, prob,
                                             in_stat->critical_ratio(), in_ability->range(),
                                             in_ability->range_circle(), true);
}

record_ptr util_make_skill_effect_data::make_skill_effect_data_using_ability_skill(
    unit* in_unit, const ns_ability::ability_stat_data* in_ability) const {
  if (in_ability == nullptr || in_unit == nullptr || in_unit->stat() == nullptr) return nullptr;
  // Duration is the one value that takes a bonus on this path; ratio and probability stay the
  // ability's own.
  return make_from_ability_skill(*in_ability, *in_unit->stat(), in_unit, in_unit->unit_type(), in_unit->index(),
                                 get_duration(abilities_of(in_unit), in_ability->duration()));
}

record_ptr util_make_skill_effect_data::make_skill_effect_data_using_ability_skill(
    ns_unit::unit_enum::unit_type in_unit_type, int32_t in_unit_index, const ns_ability::ability_stat_data* in_ability,
    const ns_unit::unit_stat* in_stat, unit* in_unit) const {
  if (in_ability == nullptr || in_stat == nullptr) return nullptr;
  return make_from_ability_skill(*in_ability, *in_stat, in_unit, in_unit_type, in_unit_index,
                                 in_ability->duration());
}

record_ptr util_make_skill_effect_data::make_from_ability_skill(const ns_ability::ability_stat_data& in_ability,
                                                                const ns_unit::unit_stat& in_stat, unit* in_unit,
                                                                ns_unit::unit_enum::unit_type in_unit_type,
                                                                int32_t in_unit_index, float in_duration) const {
  // Two lookups have to succeed: ability to skill index, then index to table row. A failure in
  // either gives null.
  const int32_t skill_index = converter_ability_skill_mgr::instance().get_skill_index(in_ability.index());
  if (skill_index == -1) return nullptr;
  const auto skill = ns_skill::skill_mgr::get_data(skill_index);
  if (!skill) return nullptr;
  // The buff is read straight from the row, not through get_buff_index, so the dazzle swap does
  // not reach skills cast by an ability.
  const int32_t buff = skill->buff_index();
  auto dps = ns_unit::util_buff::instance().make_dps_data(in_unit, in_unit_type, in_unit_index, &in_stat, buff,
                                                          in_ability.ratio());
  return std::make_shared<skill_effect_data>(skill_index, to_buff(buff), std::move(dps), 0, false, in_stat.attack(),
                                             in_stat.skill_attack(), in_duration, in_ability.ratio(),
                                             in_ability.probability(), in_stat.critical_ratio(), in_ability.range(),
                                             in_ability.range_circle(), true);
}

}  // namespace ns_skill_obj
