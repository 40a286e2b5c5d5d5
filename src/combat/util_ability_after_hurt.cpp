/*
 * Runs a hurt unit's own abilities after a hit and, through them, acts back on the attacker.
 * use_ability fetches the hurt unit's container once and hands it to each step, which looks up its
 * own entry and quietly does nothing when that entry is absent. The low-hp steps compare the hp
 * share with a threshold, so they expect hp to be already reduced by the hit. Reflection goes back
 * into util_hurt as a new hit, marked so that it cannot be reflected again. The class holds no
 * state of its own; what changes lives in the units and their containers.
 */
#include "combat/util_ability_after_hurt.h"

#include "abilities/ability_container.h"
#include "combat/converter_tables.h"
#include "combat/hurt_args.h"
#include "combat/util_ability.h"
#include "combat/util_ability_engine.h"
#include "combat/util_hurt.h"
#include "units/stat_round.h"
#include "units/unit.h"
#include "units/unit_mgr.h"

namespace ns_unit {

namespace {

using ab = ns_ability::ability_enum;

// Below 0: the entry's own ratio is the threshold.
constexpr float USE_ENTRY_RATIO = -1.0f;

struct low_hp_skill {
  int32_t index;
  float threshold;
};
// Tried from top to bottom on each hit, and one skill firing does not stop the next. With 25 of
// 100 hp the heal passes its 0.3 limit, while the other three depend on the ratio in their own
// entries.
constexpr low_hp_skill LOW_HP_SKILLS[] = {
    {ab::SKILL_HEAL_SELF_WHEN_HP_LOW, util_ability_after_hurt::HEAL_SELF_HP_RATIO},
    {ab::SKILL_SHIELD_SELF_WHEN_HP_LOW, USE_ENTRY_RATIO},
    {ab::SKILL_CLOCKING_SELF_WHEN_HP_LOW, USE_ENTRY_RATIO},
    {ab::SKILL_BERSERKER_SELF_WHEN_HP_LOW, USE_ENTRY_RATIO},
};

bool is_boss(const unit* in_unit) { return in_unit != nullptr && unit_mgr::instance().is_boss(in_unit); }

bool is_present_and_hurtable(const unit* in_unit) {
  return in_unit != nullptr && in_unit->is_hurt_enable();
}

}  // namespace

util_ability_after_hurt& util_ability_after_hurt::instance() {
  static util_ability_after_hurt made;
  return made;
}

// Other types, REFLECT among them, end use_ability after the low-hp skills and the bomb, so a
// reflected hit can still set those off but draws no counter or second reflection.
bool util_ability_after_hurt::is_reacting_attack(unit_enum::attack_type in_attack_type) {
  return in_attack_type == unit_enum::NORMAL || in_attack_type == unit_enum::BOMB ||
         in_attack_type == unit_enum::NONE_ATTACK;
}

// Has no guard of its own: callers check max_hp above 0 first. The casts matter, as integer
// division would turn 30 of 100 into 0.
float util_ability_after_hurt::hp_share(const unit& in_unit) {
  return static_cast<float>(in_unit.hp()) / static_cast<float>(in_unit.max_hp());
}

// True means a living unit with a container was processed, not that an ability fired; the results
// of the single steps are dropped.
bool util_ability_after_hurt::use_ability(unit* in_hurt_unit, unit* in_from_unit, int32_t in_damage,
                                          unit_enum::attack_type in_attack_type, bool in_is_enable_reflect) const {
  if (in_hurt_unit == nullptr || in_hurt_unit->is_dead()) return false;
  const container* abilities = util_ability::abilities_of(in_hurt_unit);
  if (abilities == nullptr) return false;
  for (const low_hp_skill& each : LOW_HP_SKILLS)
    use_skill_when_hp_low(each.index, in_hurt_unit, abilities, each.threshold);
  use_bomb_dead(in_hurt_unit, abilities);
  if (!is_reacting_attack(in_attack_type)) return true;
  use_dazzle_hurt(abilities, in_hurt_unit, in_from_unit);
  use_counter_attack(abilities, in_hurt_unit, in_from_unit);
  use_martin_mini_make(abilities, in_hurt_unit, in_from_unit);
  // The presence check comes first because the attacker may be null, and is_boss alone would not
  // protect use_reflect from a target that cannot be hurt. A boss attacker can take two separate
  // hits, one from REFLECT and one from REFLECT_BOSS.
  if (in_is_enable_reflect && is_present_and_hurtable(in_from_unit)) {
    use_reflect(abilities, in_hurt_unit, in_from_unit, in_damage);
    if (is_boss(in_from_unit)) use_reflect_boss(abilities, in_hurt_unit, in_from_unit, in_damage);
  }
  return true;
}

// Shared by the rows of LOW_HP_SKILLS; a unit without the ability leaves at the missing entry.
bool util_ability_after_hurt::use_skill_when_hp_low(int32_t in_ability_index, unit* in_unit,
                                                    const container* in_ability_data, float in_enable_ratio) const {
  if (in_unit == nullptr || in_ability_data == nullptr || in_unit->data() == nullptr || in_unit->max_hp() <= 0)
    return false;
  const ns_ability::ability_stat_data* entry = in_ability_data->get_ability_stat_data(in_ability_index);
  if (entry == nullptr) return false;
  // A passed 0 is a real threshold, met only at no hp; just negative values switch to the entry.
  const float threshold = in_enable_ratio < 0.0f ? entry->ratio() : in_enable_ratio;
  // The limit itself counts as low: at 0.3, a unit with 30 of 100 hp goes on and one with 31 stops
  // here.
  if (hp_share(*in_unit) > threshold) return false;
  return util_ability_engine::instance().skill().use_skill(in_unit, entry, true, false);
}

// Starts the countdown at most once per entry: a running countdown is refused at the top, and a
// started one takes the entry out of the container.
bool util_ability_after_hurt::use_bomb_dead(unit* in_unit, const container* in_ability_data) const {
  const int32_t type = converter_cooltime_ability_mgr::instance().get_cooltime_type(ab::BOMB_DEAD);
  if (type < 0 || in_unit == nullptr || in_unit->is_bomb_dead_ing() || in_ability_data == nullptr) return false;
  const ns_ability::ability_stat_data* entry = in_ability_data->get_ability_stat_data(ab::BOMB_DEAD);
  if (entry == nullptr || in_unit->data() == nullptr || in_unit->max_hp() <= 0) return false;
  if (hp_share(*in_unit) > entry->ratio()) return false;
  const float duration = entry->cooltime();
  // The timer must start before anything else changes. If it is refused with a negative id, the
  // animation is not played and the entry stays for a later hit.
  if (in_unit->add_cooltime(static_cast<cooltime_enum::type>(type), duration, true, true, true, true) < 0)
    return false;
  in_unit->ani_using_name("boom_ready", false, true);
  // Nothing may read entry after this removal; the duration was copied out above for the timer.
  util_ability::abilities_of(in_unit)->remove_item(ab::BOMB_DEAD, ns_team::team_enum::NONE, -1, true);
  return true;
}

bool util_ability_after_hurt::use_dazzle_hurt(const container* in_ability_data, unit* in_hurt_unit,
                                              unit* in_from_unit) const {
  // Bosses cannot be dazzled back. The hurt unit is not checked here, so the caller has to pass
  // one that exists.
  if (in_ability_data == nullptr || in_from_unit == nullptr || is_boss(in_from_unit)) return false;
  const ns_ability::ability_stat_data* entry = in_ability_data->get_ability_stat_data(ab::DAZZLE_AFTER_HURT);
  return entry != nullptr && util_ability_engine::instance().buff().use_buff(in_hurt_unit, in_from_unit, entry);
}

// An ordinary attack by the hurt unit on its attacker, given only when the unit is free to act,
// the entry is usable and the range check finds a match.
bool util_ability_after_hurt::use_counter_attack(const container* in_ability_data, unit* in_src,
                                                 unit* in_target) const {
  if (in_ability_data == nullptr || in_src == nullptr || !is_present_and_hurtable(in_target)) return false;
  if (!in_src->is_action_enable_state()) return false;
  const ns_ability::ability_stat_data* entry = in_ability_data->get_ability_stat_data(ab::COUNTER_ATK);
  if (entry == nullptr || !entry->is_enable_use(0.0f, false)) return false;
  // -1 means no range type of the source fits this target, so a melee unit shot from afar may have
  // no counter.
  if (unit_mgr::calc_range_type_priority(in_src, in_target) == -1) return false;
  return in_src->attack(in_target, false);
}

bool util_ability_after_hurt::use_martin_mini_make(const container* in_ability_data, unit* in_src,
                                                   unit* in_target) const {
  if (in_ability_data == nullptr || in_src == nullptr || in_target == nullptr || in_target->data() == nullptr) return false;
  // Attackers in the sky or not hurtable call up no summon. The data check above must stay ahead
  // of this line, which reads pos_type through it.
  if (unit_mgr::is_sky_type(in_target->data()->pos_type()) || !in_target->is_hurt_enable()) return false;
  const ns_ability::ability_stat_data* entry = in_ability_data->get_ability_stat_data(ab::MAKE_MARTIN_MINI_AFTER_HURT);
  return entry != nullptr && util_ability_engine::instance().make().use_make(in_src, entry, {in_target->id()});
}

bool util_ability_after_hurt::use_reflect(const container* in_ability_data, unit* in_hurt_unit, unit* in_from,
                                          int32_t in_damage) const {
  if (in_ability_data == nullptr) return false;
  return use_reflect_internal(in_hurt_unit, in_from, in_damage, in_ability_data->get_ability_stat_data(ab::REFLECT));
}

bool util_ability_after_hurt::use_reflect_boss(const container* in_ability_data, unit* in_hurt_unit, unit* in_from,
                                               int32_t in_damage) const {
  if (in_ability_data == nullptr) return false;
  return use_reflect_internal(in_hurt_unit, in_from, in_damage,
                              in_ability_data->get_ability_stat_data(ab::REFLECT_BOSS));
}

// Common end of both reflect abilities, which differ only in the entry they pass; a missing entry
// arrives as null and ends here.
bool util_ability_after_hurt::use_reflect_internal(unit* in_hurt_unit, unit* in_from, int32_t in_damage,
                                                   const ns_ability::ability_stat_data* in_ability_stat_data) const {
  if (in_from == nullptr || in_ability_stat_data == nullptr || !in_ability_stat_data->is_enable_use(0.0f, false))
    return false;
  // The share is taken from the damage passed in, not from the unit's attack. Ratio 0.5 on 40
  // damage sends back 20; ratio 0.1 on 3 gives 0.3, rounds to 0 and sends no hit.
  const int32_t attack = round_half_even_int(in_ability_stat_data->ratio() * static_cast<float>(in_damage));
  if (attack <= 0) return false;
  hurt_args args;
  args.target = in_from;
  args.attack = attack;
  args.attack_type = unit_enum::REFLECT;
  args.damage_type = unit_enum::damage_type::REFLECT;
  // Keeps two reflecting units from passing one hit back and forth without end.
  args.is_enable_reflect = false;
  args.is_main_target = true;
  // There is no bullet or weapon area here, so the attacker's own centre and size serve as the hit
  // area.
  args.hit_rect = {in_from->center_x(), in_from->center_y(), in_from->width(), in_from->height()};
  // The one field that names the reflecting unit, so the battle statistics can credit it.
  args.from_unit_for_battle_stat = in_hurt_unit;
  return util_hurt::instance().hurt(args);
}

}  // namespace ns_unit
