/*
 * Computes the hit points one hit takes. Early exits settle the cases that skip the formula; the
 * rest raise the attack by its ratio, subtract a fifth of the defence, and scale what is left by
 * the damage ratio. One skill flag, worked out once, decides the critical part, the reduction
 * ability and the defence that are used. A result of 0 means no hit to the caller, while the
 * formula itself ends at 1 or more.
 */
#include "combat/util_damage.h"

#include <algorithm>
#include <cstdint>

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "combat/hurt_links.h"
#include "frame/scene_mgr.h"
#include "units/stat_round.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

using ab = ns_ability::ability_enum;

// [x]: the single-precision product rounded half to even.
int32_t bracket(float in_value) { return round_half_even_int(in_value); }

// Without a scene manager the battle counts as an ordinary one.
bool is_cinema_battle() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_current_scene_cinema_battle();
}

// Works on the recorded facts, not on a unit, so a damage tick without an attacker can still count
// as a boss hit. The two big kinds need no link; other kinds are bosses only if the link says so.
bool is_boss(const attacker_facts& in_from) {
  if (in_from.unit_type == unit_enum::MONSTER_BIG || in_from.unit_type == unit_enum::MONSTER_BIG_OBJ) return true;
  const auto& link = hurt_links::instance().is_boss;
  return link && link(in_from.unit_type, in_from.unit_index);
}

}  // namespace

int32_t util_damage::calc_damage(const unit* in_hurt_unit, int32_t in_attack, int32_t in_attack_type,
                                 float in_attack_add_ratio, float in_damage_add_ratio, float in_critical_ratio,
                                 const attacker_facts& in_from) const {
  if (!in_hurt_unit || in_attack < 1) return 0;
  // Comes before the direct kinds and the brain check, so the fixed cinema values hold for
  // reflected hits and for targets without parts.
  if (is_cinema_battle()) return calc_cinema_damage(*in_hurt_unit, in_attack_type);
  if (is_direct_attack(in_attack_type)) return calc_damage_exception(in_attack);
  const brain_abstract<unit>* brain = in_hurt_unit->brain();
  if (!brain || !brain->data() || !brain->stat() || !brain->ability_data()) return 0;

  const bool is_skill = is_skill_attack(in_attack_type, true);
  const float ar = calc_attack_ratio(in_attack_add_ratio, in_critical_ratio, is_skill);
  const float dr = calc_damage_buff_ratio(is_skill, *brain->ability_data(), in_from, in_damage_add_ratio);
  // Summed in 64 bits: a strong attack with a high ratio passes the 32-bit range before it is held to it.
  const int64_t a = int64_t{in_attack} + bracket(ar * static_cast<float>(in_attack));
  // A defence of 500 takes 100 off the attack; the minimum defence of 1 gives 0.2, which rounds to
  // 0.
  const int64_t d = bracket(static_cast<float>(get_def(is_skill, *brain->stat())) * 0.2f);
  const int64_t b = a - d;
  // Taken from the raised attack before defence, so a huge defence still leaves 5 %: an attack of
  // 1000 keeps 50.
  const int64_t floor = bracket(static_cast<float>(a) * 0.05f);
  // With a = 1500, d = 100 and a damage ratio of -0.3, b is 1400 and v is 1400 - 420 = 980.
  const int64_t v = std::max(b + bracket(dr * static_cast<float>(b)), floor);
  // The clamp must come before the cast, and the lift to 1 catches a floor that rounded to 0 or
  // went negative.
  return calc_damage_exception(static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)));
}

int32_t util_damage::calc_cinema_damage(const unit& in_hurt_unit, int32_t in_attack_type) {
  if (in_hurt_unit.team() == ns_team::team_enum::ENEMY_TEAM) return 1;
  return in_attack_type == unit_enum::NORMAL ? 0 : 1;
}

float util_damage::calc_attack_ratio(float in_attack_add_ratio, float in_critical_ratio, bool in_is_skill_attack) {
  float ratio = in_attack_add_ratio;
  // A critical ratio is a whole multiplier, so 1.5 adds 0.5; 0 stands for no critical and must not
  // subtract 1.
  if (in_critical_ratio > 0.0f && !in_is_skill_attack) ratio += in_critical_ratio - 1.0f;
  return std::min(ratio, MAX_BUFF_RATIO);
}

float util_damage::calc_damage_buff_ratio(bool in_is_skill_attack,
                                          const ns_ability::ability_container& in_target_ability,
                                          const attacker_facts& in_from, float in_damage_add_ratio) {
  float ratio = in_damage_add_ratio;
  ratio -= in_target_ability.get_ratio(in_is_skill_attack ? ab::SKILL_HURT_DAMAGE_REDUCE : ab::ATTACK_HURT_DAMAGE_REDUCE,
                                       true);
  if (is_boss(in_from)) ratio -= in_target_ability.get_ratio(ab::HURT_DAMAGE_REDUCE_BOSS, true);
  if (in_from.pos_type == unit_enum::pos_type::SKY)
    ratio -= in_target_ability.get_ratio(ab::HURT_DAMAGE_REDUCE_SKY_UNIT, true);
  // Reductions add up before the clamp: 0.7 and 0.5 make -1.2, held at -0.8, so a fifth of the
  // damage remains.
  return std::clamp(ratio, ab::MAX_DAMAGE_REDUCE_RATIO, MAX_BUFF_RATIO);
}

int32_t util_damage::get_def(bool in_is_skill_attack, const unit_stat& in_stat) {
  const int32_t def = in_is_skill_attack ? in_stat.skill_defense() : in_stat.defense();
  return std::max(def, 1);
}

}  // namespace ns_unit
