/*
 * Runs the attacker's abilities that follow a hit. A skill hit tries only the after-skill debuffs;
 * an ordinary hit goes through healing, debuffs, splash, self-destruct, more debuffs, follow-up
 * skills and the bullet's object, in that order. Each step checks its own inputs and entry, and
 * its answer is ignored, so a step that does not apply never holds up the next. Nothing is stored
 * between hits; the results go out through the buff and skill engines, the splash helper and the
 * link objects.
 */
#include "combat/util_ability_after_attack.h"

#include "abilities/ability_container.h"
#include "combat/ability_engine_links.h"
#include "combat/effect_enum.h"
#include "combat/effect_mgr.h"
#include "combat/hurt_links.h"
#include "combat/util_ability_engine.h"
#include "combat/util_ability.h"
#include "combat/util_splash.h"
#include "frame/util_mgr.h"
#include "units/stat_round.h"
#include "units/unit.h"
#include "units/unit_mgr.h"
#include "units/unit_stat.h"

namespace ns_unit {

namespace {

using ab = ns_ability::ability_enum;

constexpr int32_t AFTER_SKILL_DEBUFFS[] = {ab::STUN_AFTER_SKILL_USE, ab::BLEEDING_AFTER_SKILL_USE,
                                           ab::CURSE_AFTER_SKILL_USE};
// Kept apart from the second list because use_ability runs splash and self-destruct between the
// two; merging them would move debuffs to the other side of those steps. Within a list, the order
// is the order of trying.
constexpr int32_t AFTER_ATTACK_DEBUFFS_FIRST[] = {ab::POISON_AFTER_ATK, ab::CURSE_AFTER_ATK, ab::SHOCK_AFTER_ATK,
                                                  ab::BLEEDING_AFTER_ATK};
constexpr int32_t AFTER_ATTACK_DEBUFFS_SECOND[] = {ab::WIND_PRESSURE_AFTER_ATK, ab::DAZZLE_AFTER_ATK,
                                                   ab::SLOW_AFTER_ATK, ab::STUN_AFTER_ATK};
constexpr int32_t AFTER_ATTACK_SKILLS[] = {ab::SKILL_DRAGONS_CLAW_AFTER_ATK, ab::SKILL_THUNDER_BLACK_AFTER_ATK,
                                           ab::SKILL_FIREBALL_AFTER_ATK};
constexpr uint32_t HEAL_COLOR = 0xFFFF00;

// Folds a missing container, a missing entry and an entry not usable now into one null, so callers
// need a single test. use_buff and use_skill do not come through here: they hand their entry to
// the engine without the is_enable_use test.
const ns_ability::ability_stat_data* usable_entry(const ns_ability::ability_container* in_abilities,
                                                  int32_t in_index) {
  const ns_ability::ability_stat_data* entry =
      in_abilities != nullptr ? in_abilities->get_ability_stat_data(in_index) : nullptr;
  return entry != nullptr && entry->is_enable_use(0.0f, false) ? entry : nullptr;
}

}  // namespace

util_ability_after_attack& util_ability_after_attack::instance() {
  static util_ability_after_attack made;
  return made;
}

// True means that the attacker has an ability container, not that an ability took effect. The
// unnamed parameter plays no part.
bool util_ability_after_attack::use_ability(unit* in_from, unit* in_to, int32_t in_damage, bool in_is_skill_attack,
                                            int32_t, bool in_is_main_target, int32_t in_attack,
                                            float in_attack_add_ratio, float in_damage_add_ratio,
                                            float in_knock_back_distance, const ns_rect::rect_center* in_hit_rect,
                                            int32_t in_bullet_index) const {
  const container* abilities = util_ability::abilities_of(in_from);
  if (abilities == nullptr) return false;
  if (in_is_skill_attack) {
    use_after_skill_debuffs(abilities, in_from, in_to);
    return true;
  }
  // Healing comes before use_self_destruct, which may kill in_from.
  use_blood_sucking(abilities, in_from, in_to, in_damage);
  use_after_attack_debuffs(abilities, in_from, in_to, AFTER_ATTACK_DEBUFFS_FIRST, std::size(AFTER_ATTACK_DEBUFFS_FIRST));
  use_splash(abilities, in_from, in_to, in_attack, in_attack_add_ratio, in_damage_add_ratio, in_knock_back_distance);
  use_self_destruct(abilities, in_from, in_to, in_is_main_target, in_attack, in_attack_add_ratio, in_damage_add_ratio,
                    in_knock_back_distance);
  use_after_attack_debuffs(abilities, in_from, in_to, AFTER_ATTACK_DEBUFFS_SECOND,
                           std::size(AFTER_ATTACK_DEBUFFS_SECOND));
  // Each of the skills is tried, whether or not the one before it was used.
  for (const int32_t index : AFTER_ATTACK_SKILLS) use_skill(index, abilities, in_from, in_to);
  use_make_obj_from_bullet(abilities, in_from, in_hit_rect, in_bullet_index);
  return true;
}

void util_ability_after_attack::use_after_skill_debuffs(const container* in_ability_data, unit* in_from,
                                                        unit* in_to) const {
  use_after_attack_debuffs(in_ability_data, in_from, in_to, AFTER_SKILL_DEBUFFS, std::size(AFTER_SKILL_DEBUFFS));
}

void util_ability_after_attack::use_after_attack_debuffs(const container* in_ability_data, unit* in_from, unit* in_to,
                                                         const int32_t* in_indices, size_t in_count) const {
  // The false lets bosses be debuffed like other targets.
  for (size_t i = 0; i < in_count; ++i) use_buff(in_indices[i], in_ability_data, in_from, in_to, false);
}

bool util_ability_after_attack::use_buff(int32_t in_ability_index, const container* in_ability_data, unit* in_from,
                                         unit* in_to, bool in_is_except_boss) const {
  if (in_ability_index == -1 || in_ability_data == nullptr || in_from == nullptr || in_to == nullptr) return false;
  // Tested before the entry is fetched, so an excepted boss never reaches the buff engine.
  if (in_is_except_boss && unit_mgr::instance().is_boss(in_to)) return false;
  const ns_ability::ability_stat_data* entry = in_ability_data->get_ability_stat_data(in_ability_index);
  return entry != nullptr && util_ability_engine::instance().buff().use_buff(in_from, in_to, entry);
}

bool util_ability_after_attack::use_skill(int32_t in_ability_index, const container* in_ability_data, unit* in_from,
                                          unit* in_to) const {
  if (in_ability_data == nullptr || in_from == nullptr || in_to == nullptr) return false;
  const ns_ability::ability_stat_data* entry = in_ability_data->get_ability_stat_data(in_ability_index);
  return entry != nullptr &&
         util_ability_engine::instance().skill().use_skill_using_target(in_from, entry, in_to, false, false);
}

// Heals the attacker by a share of the damage dealt, lowered by the target's resistance. With
// ratio 0.1, resistance 0.25 and damage 200 the share is 0.075 and the heal 15.
bool util_ability_after_attack::use_blood_sucking(const container* in_ability_data, unit* in_from, unit* in_to,
                                                  int32_t in_damage) const {
  if (in_damage < 1 || in_from == nullptr || in_to == nullptr || in_to->stat() == nullptr) return false;
  const ns_ability::ability_stat_data* entry = usable_entry(in_ability_data, ab::BLOOD_SUCKING_AFTER_ATK);
  // Written as "not greater than zero" so that a NaN ratio is refused as well.
  if (entry == nullptr || !(entry->ratio() > 0.0f)) return false;
  const float resistance = in_to->stat()->get_stat_value(stat_enum::RESISTANCE_BLOOD_SUCKING);
  // A negative resistance counts as none and does not raise the heal. A resistance of 1 or more
  // leaves no positive share, and the next line ends the step.
  const float share = resistance > 0.0f ? entry->ratio() * (1.0f - resistance) : entry->ratio();
  if (!(share > 0.0f)) return false;
  // The lower bound of 1 keeps small hits from healing nothing: a share of 0.075 of 3 damage is
  // 0.225, which rounds to 0 and is raised to 1.
  const int32_t heal = std::max(1, round_half_even_int(share * static_cast<float>(in_damage)));
  // The number is shown only when the hp was accepted. The link may be unset; the heal then stands
  // without a number.
  if (!in_from->add_hp(heal)) return false;
  const hurt_links& links = hurt_links::instance();
  if (links.make_damage_string) links.make_damage_string(*in_from, util_mgr::instance().convert_to_color(HEAL_COLOR), heal);
  return true;
}

// Common part of splash and self-destruct, which differ here only in the ability index. True means
// that the splash was launched, not that it hit a unit.
bool util_ability_after_attack::splash_around(const container& in_ability_data, int32_t in_ability_index,
                                              unit* in_from, unit& in_to, int32_t in_attack,
                                              float in_attack_add_ratio, float in_damage_add_ratio,
                                              float in_knock_back_distance) const {
  const ns_ability::ability_stat_data* entry = usable_entry(&in_ability_data, in_ability_index);
  if (entry == nullptr || in_to.data() == nullptr) return false;
  splash_args args;
  // The blast is centred on the target, and team and position type are also taken from the target,
  // not from the attacker. The target itself is left out, as it has already taken the direct hit.
  args.src_pos = {in_to.x(), in_to.y()};
  args.src_unit = in_from;
  args.src_team = in_to.team_for_find_target();
  args.src_pos_type = in_to.data()->pos_type();
  args.except_unit = &in_to;
  args.attack = in_attack;
  args.attack_add_ratio = in_attack_add_ratio;
  args.damage_add_ratio = in_damage_add_ratio;
  args.knock_back_distance = in_knock_back_distance;
  // Ratio and radius come from the ability entry, while attack, added ratios and knock-back are
  // those of the original hit.
  args.splash_ratio = entry->ratio();
  args.range_circle = entry->range_circle();
  util_splash::instance().attack(args);
  return true;
}

// in_from is not tested: within use_ability a null attacker has no container, so the call ends
// before this step.
bool util_ability_after_attack::use_splash(const container* in_ability_data, unit* in_from, unit* in_to,
                                           int32_t in_attack, float in_attack_add_ratio, float in_damage_add_ratio,
                                           float in_knock_back_distance) const {
  return in_ability_data != nullptr && in_to != nullptr &&
         splash_around(*in_ability_data, ab::SPLASH_AFTER_ATK, in_from, *in_to, in_attack, in_attack_add_ratio,
                       in_damage_add_ratio, in_knock_back_distance);
}

bool util_ability_after_attack::use_self_destruct(const container* in_ability_data, unit* in_from, unit* in_to,
                                                  bool in_is_main_target, int32_t in_attack,
                                                  float in_attack_add_ratio, float in_damage_add_ratio,
                                                  float in_knock_back_distance) const {
  // Limited to the main target, so that an attack reporting five hit units, one of them marked as
  // main, sets off one blast and not five.
  if (!in_is_main_target || in_ability_data == nullptr || in_from == nullptr || in_to == nullptr) return false;
  // The splash decides: without a usable entry the attacker stays alive. Splash and effect are
  // both given in_from before dead() is called on it, so the death has to stay last.
  if (!splash_around(*in_ability_data, ab::SELF_DESTRUCT, in_from, *in_to, in_attack, in_attack_add_ratio,
                     in_damage_add_ratio, in_knock_back_distance))
    return false;
  ns_effect::effect_mgr::instance().dispatch_make(ns_effect::effect_enum::BOMB1, in_from, 0.0f, 1.0f, 1.0f, nullptr,
                                                  false);
  in_from->dead(true, false, false);
  return true;
}

bool util_ability_after_attack::use_make_obj_from_bullet(const container* in_ability_data, unit* in_from,
                                                         const ns_rect::rect_center* in_hit_rect,
                                                         int32_t in_bullet_index) const {
  // Applies to one bullet kind only, and needs the hit rectangle because the link receives it by
  // reference.
  if (in_bullet_index != ns_bullet::bullet_enum::IRONBALL_DURIAN || in_hit_rect == nullptr || in_from == nullptr ||
      in_from->stat() == nullptr)
    return false;
  // The entry serves as a switch here; none of its values are read.
  if (usable_entry(in_ability_data, ab::MAKE_GAME_OBJ_FROM_BULLET) == nullptr) return false;
  const ability_engine_links& links = ability_engine_links::instance();
  // An unset link answers false, the same as a link that made nothing.
  return links.make_obj_from_bullet && links.make_obj_from_bullet(*in_from, *in_hit_rect);
}

}  // namespace ns_unit
