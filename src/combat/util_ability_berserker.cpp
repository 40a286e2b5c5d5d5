/*
 * Starts and ends the berserk state of a unit. berserker_start adds the timer first and uses its
 * id as the key for the stat changes; berserker_end needs that same id to take them back. Both
 * then refresh what depends on speed, the model and the attack timer, and set the tint. The state
 * is kept in the unit and its unit_stat, not in this class.
 */
#include "combat/util_ability_berserker.h"

#include "abilities/ability_container.h"
#include "combat/util_ability.h"
#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/unit_stat.h"

namespace ns_unit {

namespace {

// Must list the same stats that berserker_start buffs: one buffed there but missing here would
// keep its change after the end.
constexpr stat_enum::index BERSERKER_STATS[] = {stat_enum::ATTACK, stat_enum::ATTACK_SPEED, stat_enum::DEFENSE,
                                                stat_enum::MOVE_SPEED};

}  // namespace

util_ability_berserker& util_ability_berserker::instance() {
  static util_ability_berserker made;
  return made;
}

// A unit without a view is skipped, so the stat changes work without one.
void util_ability_berserker::set_tint(unit& io_unit, bool in_is_black) {
  unit_view* view = io_unit.view();
  if (view == nullptr) return;
  const engine::color tint = in_is_black ? engine::color{0.0f, 0.0f, 0.0f, 1.0f} : io_unit.default_color();
  view->set_color(tint.r, tint.g, tint.b, tint.a);
}

bool util_ability_berserker::berserker_start(unit* in_unit, const unit* in_from, float in_prob, float in_duration,
                                             bool in_is_check_state) const {
  if (in_unit == nullptr || in_unit->is_dead()) return false;
  if (in_is_check_state && !in_unit->is_action_enable_state()) return false;
  const ns_ability::ability_container* abilities = util_ability::abilities_of(in_unit);
  unit_stat* stat = in_unit->stat();
  if (stat == nullptr || abilities == nullptr) return false;
  using ab = ns_ability::ability_enum;
  // The addition is a plain sum, not a factor: 0.2 passed in and 0.1 from the unit make 0.3.
  const float prob = in_prob + abilities->get_ratio(ab::BERSERKER_PROB_ADD, false);
  if (!util_mgr::instance().is_random_prob_ok(prob)) return false;
  const float duration = in_duration + abilities->get_ratio(ab::BERSERKER_DURATION_ADD, false);
  // A negative id means the timer was refused. Leaving here, before any buff, avoids stat changes
  // that no timer would end.
  const int32_t id = in_unit->add_cooltime(cooltime_enum::BUFF_BERSERKER, duration, true, true, false, false);
  if (id < 0) return false;
  const auto maker_team = in_from != nullptr ? in_from->team() : ns_team::team_enum::NONE;
  const int32_t maker_id = in_from != nullptr ? in_from->id() : -1;
  berserker_buff(stat, id, stat_enum::ATTACK, BERSERKER_ATK_RATIO, maker_team, maker_id);
  berserker_buff(stat, id, stat_enum::DEFENSE, BERSERKER_DEF_RATIO, maker_team, maker_id);
  berserker_buff(stat, id, stat_enum::ATTACK_SPEED, BERSERKER_SPEED_RATIO, maker_team, maker_id);
  berserker_buff(stat, id, stat_enum::MOVE_SPEED, BERSERKER_SPEED_RATIO, maker_team, maker_id);
  // Both calls follow the speed buffs, since they have to work from the new values.
  in_unit->refresh_model_speed();
  in_unit->add_attack_cooltime();
  set_tint(*in_unit, true);
  // A skill in progress is not cut short; otherwise the unit returns to its basic state.
  if (!in_unit->is_skill_ing_state()) in_unit->set_basic_state();
  return true;
}

// Rejects a missing key, stat or effect up front. berserker_start ignores the result, so one
// refused buff does not hold back the others.
bool util_ability_berserker::berserker_buff(unit_stat* in_unit_stat, int32_t in_id, int32_t in_stat_index,
                                            float in_ratio, ns_team::team_enum::team_type in_maker_team,
                                            int32_t in_maker_unit_id) const {
  if (in_unit_stat == nullptr || in_id < 0 || in_stat_index == -1 || in_ratio == 0.0f) return false;
  return in_unit_stat->buff_stat(in_stat_index, in_ratio, in_id, stat_enum::ETC, in_maker_team, in_maker_unit_id) == 1;
}

bool util_ability_berserker::berserker_end(unit* in_unit, int32_t in_id, bool in_need_restore_detail) const {
  if (in_unit == nullptr || in_unit->is_dead() || in_unit->stat() == nullptr) return false;
  // Without the flag just the tint is restored, and the stats stay as they are.
  if (in_need_restore_detail) {
    for (const stat_enum::index each : BERSERKER_STATS) in_unit->stat()->restore_stat(each, in_id);
    in_unit->refresh_model_speed();
    in_unit->add_attack_cooltime();
  }
  set_tint(*in_unit, false);
  return true;
}

}  // namespace ns_unit
