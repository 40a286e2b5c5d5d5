/*
 * Carries a hit from its arguments to its consequences. The bullet and tick forms only fill a
 * hurt_args and pass it to the common hurt, which checks the gates and then hands over to
 * hurt_internal. From there the order is fixed: damage, hit points and statistics, pictures, kill,
 * abilities, hurt state. Hit points and gates belong to the main unit, while pictures are drawn on
 * the unit that was struck. Work outside the combat code goes through hurt_links, whose entries
 * may be unset and are tested before each call.
 */
#include "combat/util_hurt.h"

#include <algorithm>

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "abilities/battle_stat_enum.h"
#include "abilities/battle_stat_mgr.h"
#include "combat/bullet_obj_data.h"
#include "combat/hurt_links.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "units/hurt_dps_data.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

using ab = ns_ability::ability_enum;

// Effect kinds passed to make_effect. The tests repeat both numbers as their own constants, so a
// change here must be made there as well.
constexpr int32_t EFFECT_CRITICAL = 12;
constexpr int32_t EFFECT_MISS = 13;
constexpr float HURT_EFFECT_DELAY = 0.01f;

hurt_links& links() { return hurt_links::instance(); }

// Maps a struck or striking part to the unit that owns its hit points and abilities. Without the
// link a unit is its own main unit; null stays null, which is how a hit without an attacker passes
// through.
unit* main_unit_of(unit* in_unit) {
  if (!in_unit) return nullptr;
  return links().main_unit ? links().main_unit(*in_unit) : in_unit;
}

// Null when the unit, its brain or its abilities are absent, so callers need a single check.
const ns_ability::ability_container* abilities_of(const unit* in_unit) {
  return in_unit && in_unit->brain() ? in_unit->brain()->ability_data() : nullptr;
}

bool is_slime_dungeon() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->current_battle_scene_index_for_party() == ns_scene::scene_enum::DUNGEON_SLIME;
}

// The skill kind is tested first, so a skill hit is red even if it carries a buff index. Among the
// others poison is green and the rest are grey.
ns_frame::color damage_string_color(unit_enum::damage_type in_damage_type, int32_t in_dps_buff_index) {
  if (in_damage_type == unit_enum::damage_type::SKILL) return {1.0f, 0.0f, 0.0f, 1.0f};
  if (in_dps_buff_index == ns_buff::buff_enum::POISON) return util_mgr::instance().convert_to_color(0x00FF00);
  return {0.5f, 0.5f, 0.5f, 1.0f};
}

}  // namespace

util_hurt& util_hurt::instance() {
  static util_hurt hurt;
  return hurt;
}

// Copies the record field by field. What is not set here, such as the skill index and the tick
// fields, keeps the hurt_args default, so a new bullet field has no effect on hits until it is
// copied here.
bool util_hurt::hurt(unit* in_unit, const ns_bullet::bullet_obj_data* in_bullet) {
  if (!in_bullet) return false;
  hurt_args args;
  args.target = in_unit;
  args.from = in_bullet->from();
  args.attack = in_bullet->attack();
  args.attack_type = in_bullet->attack_type();
  args.damage_type = in_bullet->damage_type();
  args.attack_add_ratio = in_bullet->attack_add_ratio();
  args.damage_add_ratio = in_bullet->damage_add_ratio();
  args.critical_ratio = in_bullet->critical_ratio();
  args.knock_back_distance = in_bullet->knock_back_distance();
  args.use_hurt_ani = in_bullet->use_hurt_ani();
  args.is_main_target = in_bullet->is_main_target();
  // The rectangle is optional in the record; without one the default rectangle stays in place.
  if (in_bullet->hit_rect()) args.hit_rect = *in_bullet->hit_rect();
  args.bullet_index = in_bullet->bullet_index();
  return hurt(args);
}

// Leaves args.from unset, so everything about the attacker comes from values stored in the entry.
// The tick therefore does not need the attacker as a unit to work out its damage.
bool util_hurt::hurt_using_dps(unit& io_unit, const hurt_dps_data& in_entry) {
  hurt_args args;
  args.target = &io_unit;
  args.attack = in_entry.skill_attack();
  args.attack_type = unit_enum::SKILL_DPS;
  args.damage_type = unit_enum::damage_type::SKILL_DPS;
  args.dps_buff_index = static_cast<int32_t>(in_entry.buff_index());
  // The entry holds a whole multiplier and the formula wants the part added to 1: a ratio of 1.5
  // becomes 0.5, and a ratio of 1 changes nothing.
  args.damage_add_ratio = in_entry.ratio() - 1.0f;
  args.is_enable_reflect = false;
  args.is_main_target = true;
  // get_attacker_facts reads these two fields only when there is no attacking main unit.
  args.dps_attack_from_unit_type = static_cast<int32_t>(in_entry.unit_type());
  args.dps_attack_from_unit_index = in_entry.unit_index();
  args.hit_rect = ns_rect::rect_center(io_unit.center_x(), io_unit.center_y(), io_unit.width(), io_unit.height());
  // Used for the statistics alone. If the entry's unit is not a unit of this type the cast gives
  // null, and booking falls back to the attacker, which a tick does not have.
  args.from_unit_for_battle_stat = dynamic_cast<unit*>(in_entry.unit());
  return hurt(args);
}

// Runs the gates that can reject a hit before any hit points are touched. A false from here means
// no damage, no statistics and no after-hit abilities.
bool util_hurt::hurt(const hurt_args& in_args) {
  if (!in_args.target) return false;
  unit* target_main = main_unit_of(in_args.target);
  if (!target_main || !target_main->is_hurt_enable()) return false;
  unit* from_main = main_unit_of(in_args.from);
  // Must stay ahead of the dodge check: a shielded unit makes no dodge roll and shows no miss
  // picture, only the shield's reaction.
  if (check_shield(*target_main)) return false;
  // Taken from the main unit, so a part of a big monster counts as the big monster in the immunity
  // rule; -1 stands for no attacker.
  const int32_t from_unit_type = from_main ? static_cast<int32_t>(from_main->unit_type()) : -1;
  if (is_dodge(target_main, from_main, in_args.attack_type, from_unit_type)) {
    miss_effect(*in_args.target);
    return false;
  }
  return hurt_internal(in_args.target, target_main, in_args.from, from_main, in_args);
}

bool util_hurt::check_shield(unit& in_hurt_unit) const {
  if (!in_hurt_unit.is_shield_ing()) return false;
  if (links().buff_shield_hurt) links().buff_shield_hurt(in_hurt_unit);
  return true;
}

// Skill immunity holds against every attacker kind but MONSTER_BIG. A hit without an attacker
// arrives as -1 and so is covered by the immunity.
bool util_hurt::is_enable_immunity(const unit* in_unit, int32_t in_from_unit_type) {
  return in_unit && in_from_unit_type != unit_enum::MONSTER_BIG;
}

// Decides by rules first and rolls last. The early returns draw no random number, so moving the
// roll up would shift the random sequence for later draws as well as change the outcome.
bool util_hurt::is_dodge(const unit* in_unit, const unit* in_from_unit, int32_t in_attack_type,
                         int32_t in_from_unit_type) const {
  if (in_attack_type == unit_enum::SKILL_UNABLE_DODGE || !in_unit) return false;
  const ns_ability::ability_container* abilities = abilities_of(in_unit);
  if (!in_unit->stat() || !abilities) return false;
  // Ends the check for skill hits either way: with the immunity they miss, without it they land,
  // and dodge_prob is not used. Skill hits from a big monster go on to the roll below.
  if (is_enable_immunity(in_unit, in_from_unit_type) && is_skill_attack(in_attack_type, true))
    return abilities->get_ratio(ab::SKILL_ATTACK_IMMUNITY, true) > 0.0f;
  const ns_ability::ability_container* from_abilities = abilities_of(in_from_unit);
  // A self-destructing attacker cannot be dodged, whatever the target's dodge probability.
  if (from_abilities && from_abilities->get_item(ab::SELF_DESTRUCT)) return false;
  return util_mgr::instance().is_random_prob_ok(in_unit->stat()->dodge_prob());
}

void util_hurt::miss_effect(unit& in_unit) const {
  if (!links().make_effect) return;
  links().make_effect(EFFECT_MISS, ns_rect::rect_center(in_unit.center_x(), in_unit.center_y(), in_unit.width(),
                                                        in_unit.height()),
                      0.0f);
}

// Gathers what the damage formula may know about the attacker. With a main unit the facts come
// from it; without one only the stored type and index are filled, and the other fields keep their
// defaults. A tick can therefore trigger the boss reduction.
attacker_facts util_hurt::get_attacker_facts(const unit* in_from_main, const hurt_args& in_args) {
  attacker_facts facts;
  facts.from = in_from_main;
  if (!in_from_main) {
    facts.unit_type = in_args.dps_attack_from_unit_type;
    facts.unit_index = in_args.dps_attack_from_unit_index;
    return facts;
  }
  facts.unit_type = in_from_main->unit_type();
  facts.unit_index = in_from_main->index();
  if (const unit_data* data = in_from_main->data()) {
    facts.unit_sub_type = data->unit_sub_type();
    facts.pos_type = data->pos_type();
    facts.range_type = data->range_type();
  }
  facts.monster_type = links().monster_sub_type ? links().monster_sub_type(*in_from_main) : -1;
  return facts;
}

// Applies a hit that passed the gates. The target's death is tested twice on purpose: once to
// handle the kill, and again after the abilities, because the unit may have been revived or killed
// in between.
bool util_hurt::hurt_internal(unit* in_unit_target, unit* in_unit_target_main, unit* in_unit_from,
                              unit* in_unit_from_main, const hurt_args& in_args) {
  if (!in_unit_target || !in_unit_target_main) return false;
  const attacker_facts facts = get_attacker_facts(in_unit_from_main, in_args);
  const int32_t damage = util_damage_.calc_damage(in_unit_target_main, in_args.attack, in_args.attack_type,
                                                  in_args.attack_add_ratio, in_args.damage_add_ratio,
                                                  in_args.critical_ratio, facts);
  // The formula answers 0 for an attack below 1 or a target without its parts; nothing has been
  // changed yet, so the hit simply fails.
  if (damage < 1) return false;
  book_and_show(*in_unit_target, *in_unit_target_main, in_unit_from_main, damage, in_args);
  if (in_unit_target_main->is_dead()) handle_kill(*in_unit_target_main, in_unit_from, in_unit_from_main);
  // Runs for a killed target too, so the attacker's abilities still work on the killing blow.
  run_after_hit_abilities(*in_unit_target_main, in_unit_from_main, damage, in_args);
  // A unit that stayed dead gets no hurt state or knock-back, but the hit still counts as dealt.
  if (in_unit_target_main->is_dead()) return true;
  react_to_hit(*in_unit_target_main, in_unit_from, in_unit_from_main, in_args);
  return true;
}

void util_hurt::book_and_show(unit& in_target, unit& in_target_main, unit* in_from_main, int32_t in_damage,
                              const hurt_args& in_args) {
  // Must be read before sub_hp, since the statistics book the loss and not the damage. A hit of
  // 900 on 30 hit points books 30, because the negative rest is raised to 0 below.
  const int32_t hp_before = in_target_main.hp();
  in_target_main.sub_hp(in_damage);
  if (links().refresh_hp_gauge) links().refresh_hp_gauge(in_target_main);
  const int32_t hp_after = in_target_main.hp();
  // For a tick the stored maker gets the credit, as the tick has no attacker.
  const unit* stat_unit = in_args.from_unit_for_battle_stat ? in_args.from_unit_for_battle_stat : in_from_main;
  ns_battle_stat::battle_stat_mgr::instance().add_attack(in_args.attack_type, stat_unit, &in_target_main,
                                                          hp_before - std::max(hp_after, 0));
  // Gets the full damage, so the number shown can be larger than the amount booked.
  hurt_effect(&in_target, in_damage, in_args);
}

void util_hurt::handle_kill(unit& in_target_main, unit* in_from, unit* in_from_main) const {
  // Counts this kill for the attacking main unit and passes the new count on to the kill text.
  // Without an attacker nothing is counted and the text gets -1.
  const int32_t kill_count =
      in_from_main ? ns_battle_stat::battle_stat_mgr::instance().add_value(ns_battle_stat::battle_stat_enum::KILL,
                                                                           in_from_main, 1)
                   : -1;
  if (links().make_kill_string) links().make_kill_string(in_from, kill_count);
  in_target_main.dead(false, true, true);
}

void util_hurt::run_after_hit_abilities(unit& in_target_main, unit* in_from_main, int32_t in_damage,
                                        const hurt_args& in_args) const {
  if (links().after_hurt)
    links().after_hurt(in_target_main, in_from_main, in_damage, in_args.attack_type, in_args.is_enable_reflect);
  const unit_enum::attack_type kind = in_args.attack_type;
  // after_hurt has already run for these three kinds; only the attacker's side is skipped. A
  // normal, skill or reflected hit goes on to after_attack.
  if (kind == unit_enum::SKILL_DPS || kind == unit_enum::SKILL_UNABLE_DODGE || kind == unit_enum::SUB) return;
  if (!links().after_attack) return;
  links().after_attack(in_from_main, in_target_main, in_damage, is_skill_attack(kind, false), in_args.skill_index,
                       in_args.is_main_target, in_args.attack, in_args.attack_add_ratio, in_args.damage_add_ratio,
                       in_args.knock_back_distance, in_args.hit_rect, in_args.bullet_index);
}

void util_hurt::react_to_hit(unit& in_target_main, unit* in_from, unit* in_from_main,
                             const hurt_args& in_args) const {
  if (links().do_after_hurt) {
    links().do_after_hurt(in_target_main, in_from_main);
    // A hit by a part reports both the owner and the part; if they are the same unit this test
    // avoids a second call.
    if (in_from != in_from_main) links().do_after_hurt(in_target_main, in_from);
  }
  // Comes after the abilities, so a stun added by this same hit is already in place when the hurt
  // state is asked for.
  if (in_args.use_hurt_ani) in_target_main.set_state_hurt(false);
  if (links().knock_back)
    links().knock_back(in_target_main, in_from_main, in_args.knock_back_distance, in_args.attack_type);
}

bool util_hurt::hurt_effect(unit* in_unit, int32_t in_damage, const hurt_args& in_args) const {
  if (!in_unit) return false;
  hurt_effect_internal(*in_unit, in_args);
  hurt_effect_string(*in_unit, in_damage, in_args.damage_type, in_args.dps_buff_index);
  return true;
}

void util_hurt::hurt_effect_internal(unit& in_unit, const hurt_args& in_args) const {
  const int32_t default_type = links().hurt_effect_default_type ? links().hurt_effect_default_type(in_unit) : -1;
  // The links choose in two steps: the target gives a default type, then the damage kind and skill
  // index may replace it. Without the second link the default is used, and without both it is -1.
  const int32_t type = links().get_hurt_effect_type
                           ? links().get_hurt_effect_type(in_args.damage_type, in_args.skill_index, default_type)
                           : default_type;
  if (!is_slime_dungeon() && links().set_twinkle) links().set_twinkle(in_unit);
  if (!links().make_effect) return;
  links().make_effect(type, in_args.hit_rect, HURT_EFFECT_DELAY);
  const bool is_dragons_claw = in_args.skill_index == static_cast<int32_t>(ns_skill::skill_enum::index::DRAGONS_CLAW);
  // Follows the critical ratio alone, so a critical skill hit shows this picture although the
  // formula gives it no extra damage. DRAGONS_CLAW is the exception.
  if (in_args.critical_ratio > 0.0f && !is_dragons_claw) links().make_effect(EFFECT_CRITICAL, in_args.hit_rect, 0.0f);
}

void util_hurt::hurt_effect_string(unit& in_unit, int32_t in_damage, unit_enum::damage_type in_damage_type,
                                   int32_t in_dps_buff_index) const {
  if (in_damage < 1 || !links().make_damage_string) return;
  // Normal hits and hits by weapon kind show no number.
  if (in_damage_type != unit_enum::damage_type::SKILL && in_damage_type != unit_enum::damage_type::SKILL_DPS) return;
  links().make_damage_string(in_unit, damage_string_color(in_damage_type, in_dps_buff_index), in_damage);
}

}  // namespace ns_unit
