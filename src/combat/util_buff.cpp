/*
 * Decides whether a skill effect's buff takes hold on a unit and prepares what its effect needs.
 * do_buff looks up the kind's row, redirects to the main unit, runs check_enable, starts the timer
 * and hands the timer id to do_buff_internal for the effect. The random draw is the last test in
 * check_enable, so a buff refused by an earlier test uses no random number. The class keeps no
 * state of its own: timers, stats and damage records are held by the units.
 */
#include "combat/util_buff.h"

#include <algorithm>

#include "abilities/ability_enum.h"
#include "combat/buff_links.h"
#include "combat/buff_mgr.h"
#include "combat/converter_tables.h"
#include "combat/hurt_links.h"
#include "combat/skill_effect_data.h"
#include "frame/util_mgr.h"
#include "units/cooltime_mgr.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

using B = ns_buff::buff_enum;

// Must differ from -1, which start_timer returns for a refused timer: here there is no timer to
// start and do_buff goes on.
constexpr int32_t NO_TIMER = -2;
// A kind with a timer must last at least this long to take hold.
constexpr float MIN_DURATION = 0.1f;

// Without a link the unit stands for itself. The link's answer can be another unit, so do_buff
// tests it for null and check_enable tests it for death again.
unit* main_unit_of(unit* in_unit) {
  const hurt_links& links = hurt_links::instance();
  return links.main_unit ? links.main_unit(*in_unit) : in_unit;
}

cooltime_enum::type cooltime_type_of(int32_t in_buff_index) {
  return static_cast<cooltime_enum::type>(converter_cooltime_buff_mgr::instance().get_cooltime_index(in_buff_index));
}

// A unit without a brain or ability data counts as ratio 0, so it has no immunity and no bonus.
float ability_ratio(const unit& in_unit, ns_ability::ability_enum::index in_index) {
  const auto* abilities = in_unit.brain() ? in_unit.brain()->ability_data() : nullptr;
  return abilities ? abilities->get_ratio(in_index, true) : 0.0f;
}

}  // namespace

util_buff& util_buff::instance() {
  static util_buff buff;
  return buff;
}

bool util_buff::do_buff(unit* in_unit, unit* in_from, const ns_skill::skill_effect_data* in_skill_effect_data) const {
  if (in_skill_effect_data == nullptr || in_unit == nullptr || in_unit->is_dead()) return false;
  const auto row = ns_buff::buff_mgr::instance().get_data(in_skill_effect_data->buff_index());
  if (!row) return false;
  unit* target = main_unit_of(in_unit);
  if (target == nullptr || !check_enable(target, in_skill_effect_data, row.get())) return false;
  const int32_t timer = start_timer(*target, *in_skill_effect_data, *row);
  // The timer comes before the effect because effects are booked under its id; a refused timer
  // leaves the unit without the effect.
  if (timer == -1) return false;
  const bool has_timer = timer != NO_TIMER;
  if (row->is_duration_need() && !(has_timer && in_skill_effect_data->duration() > 0.0f)) return false;
  // Timerless kinds pass -1 as their id, so NO_TIMER never reaches the effects.
  return do_buff_internal(target, in_from, in_skill_effect_data, has_timer ? timer : -1, row.get());
}

int32_t util_buff::start_timer(unit& io_target, const ns_skill::skill_effect_data& in_record,
                               const ns_buff::buff_data& in_buff_data) const {
  const cooltime_enum::type type = cooltime_type_of(in_buff_data.index());
  if (type == cooltime_enum::NONE) return NO_TIMER;
  const int32_t id = io_target.add_cooltime(type, in_record.duration(), true,
                                            cooltime_mgr::instance().is_cooltime_unique_type(type),
                                            in_buff_data.is_dps_attack(), false);
  if (id < 0) return -1;
  const buff_links& links = buff_links::instance();
  // The icon waits until the timer is accepted. Rows with position -1 have none, and timerless
  // kinds have already returned.
  if (in_buff_data.show_pos() != -1 && links.buff_show)
    links.buff_show(io_target, static_cast<B::index>(in_buff_data.index()), in_record.ratio());
  return id;
}

bool util_buff::check_enable(unit* in_target, const ns_skill::skill_effect_data* in_skill_effect_data,
                             const ns_buff::buff_data* in_buff_data) const {
  if (in_skill_effect_data == nullptr || in_buff_data == nullptr || in_target == nullptr || in_target->is_dead())
    return false;
  const int32_t kind = in_buff_data->index();
  // Gravity takes hold only on units whose original position type is SKY; with no link to answer
  // that, it is refused.
  if (kind == B::GRAVITY) {
    const buff_links& links = buff_links::instance();
    if (!links.pos_type_origin || links.pos_type_origin(*in_target) != unit_enum::pos_type::SKY) return false;
  }
  if (has_immunity(in_target, in_buff_data, in_skill_effect_data->skill_index(), false)) return false;
  // Only kinds with a timer type have this limit: a stun of 0.05 is refused and one of 0.1 passes,
  // while an instant heal may have duration 0.
  if (cooltime_type_of(kind) != cooltime_enum::NONE && in_skill_effect_data->duration() < MIN_DURATION) return false;
  return check_enable_prob(in_target, in_buff_data, in_skill_effect_data->probability());
}

// An immunity ratio above 0 blocks the debuff outright; it is not a chance. Kinds of other types
// skip the ability lookup.
bool util_buff::has_immunity(unit* in_target, const ns_buff::buff_data* in_buff_data, int32_t, bool) const {
  if (in_target == nullptr || in_buff_data == nullptr || in_buff_data->buff_type() != B::type::DEBUFF) return false;
  return ability_ratio(*in_target, ns_ability::ability_enum::DEBUFF_IMMUNITY) > 0.0f;
}

bool util_buff::check_enable_prob(unit* in_target, const ns_buff::buff_data* in_buff_data, float in_prob) const {
  if (in_prob <= 0.0f || in_target == nullptr || in_buff_data == nullptr || in_target->stat() == nullptr ||
      in_target->brain()->ability_data() == nullptr)
    return false;
  const float resistance = get_resistance(in_buff_data->index(), in_target->stat());
  // Full resistance returns before the draw, so even a chance of 1 fails and no random number is
  // used.
  if (resistance >= 1.0f) return false;
  float prob = in_prob;
  // BERSERKER has no case in get_resistance, so this bonus is never scaled down.
  if (in_buff_data->index() == B::BERSERKER)
    prob += ability_ratio(*in_target, ns_ability::ability_enum::BERSERKER_PROB_ADD);
  // Negative resistance leaves the chance unchanged. Chance 0.8 against resistance 0.25 gives 0.8
  // * 0.75 = 0.6.
  if (resistance > 0.0f) prob *= 1.0f - resistance;
  return prob > 0.0f && util_mgr::instance().is_random_prob_ok(prob);
}

// Some kinds share a stat, as STUN and TIME_STOP do. Kinds without a case get 0, so nothing lowers
// their chance.
float util_buff::get_resistance(int32_t in_buff_index, const unit_stat* in_unit_stat) {
  if (in_unit_stat == nullptr) return 0.0f;
  stat_enum::index stat = stat_enum::NONE;
  switch (in_buff_index) {
    case B::POISON: stat = stat_enum::RESISTANCE_POISON; break;
    case B::DAZZLE:
    case B::DAZZLE_ATTACK: stat = stat_enum::RESISTANCE_DAZZLE; break;
    case B::SHOCK: stat = stat_enum::RESISTANCE_SHOCK; break;
    case B::CURSE: stat = stat_enum::RESISTANCE_CURSE; break;
    case B::BLEEDING:
    case B::PUMPKIN_BLOOD: stat = stat_enum::RESISTANCE_BLEEDING; break;
    case B::SLOW: stat = stat_enum::RESISTANCE_SLOW; break;
    case B::TIME_STOP:
    case B::STUN: stat = stat_enum::RESISTANCE_STUN; break;
    case B::WIND_PRESSURE: stat = stat_enum::RESISTANCE_KNOCK_BACK; break;
    default: return 0.0f;
  }
  return in_unit_stat->get_stat_value(stat);
}

std::shared_ptr<hurt_dps_data> util_buff::make_dps_data(unit* in_unit, int32_t in_buff_index, float in_ratio) const {
  if (in_unit == nullptr) return nullptr;
  return make_dps_data(in_unit, in_unit->unit_type(), in_unit->index(), in_unit->stat(), in_buff_index, in_ratio);
}

std::shared_ptr<hurt_dps_data> util_buff::make_dps_data(unit* in_unit, unit_enum::unit_type in_unit_type,
                                                        int32_t in_unit_index, const unit_stat* in_unit_stat,
                                                        int32_t in_buff_index, float in_ratio) const {
  // Kinds that do not tick get no record, and add_dps refuses an effect without one.
  if (in_unit_stat == nullptr || !ns_buff::buff_mgr::instance().is_dps_attack(in_buff_index)) return nullptr;
  // A ratio of 0 or less means the default, and larger ones are capped: 7.0 becomes 5.0.
  const float ratio = std::clamp(in_ratio <= 0.0f ? B::DEFAULT_DPS_RATIO : in_ratio, 0.0f, 5.0f);
  return std::make_shared<hurt_dps_data>(in_unit_stat->skill_attack(), ratio, static_cast<B::index>(in_buff_index),
                                         in_unit_type, in_unit_index, engine::ref<engine::component>(in_unit));
}

}  // namespace ns_unit
