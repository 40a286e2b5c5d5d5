/*
 * Fills a bullet record from the arguments of one hit and passes it to the engine's bullet link.
 * make_bullet settles the start point, the attack and damage types and the critical ratio at once,
 * so the record carries finished values. check_critical makes the random draw for it.
 */
#include "combat/util_attack.h"

#include <memory>

#include "combat/bullet_obj_data.h"
#include "combat/hurt_links.h"
#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/unit_target_data.h"

namespace ns_unit {

util_attack& util_attack::instance() {
  static util_attack attack;
  return attack;
}

bool util_attack::make_bullet(const make_bullet_args& in_args) const {
  if (!in_args.from || !in_args.target || in_args.target == in_args.from) return false;
  unit& from = *in_args.from;
  ns_bullet::bullet_obj_data::values v;
  v.from = &from;
  v.target_data = unit_target_data(in_args.target);
  v.attack = in_args.attack;
  v.bullet_index = static_cast<ns_bullet::bullet_enum::index>(in_args.bullet_index);
  v.skill_index = in_args.skill_index;
  v.skill_effect_data = in_args.skill_effect_data;
  v.use_hurt_ani = in_args.use_hurt_ani;
  // Rolled before the link is tested, so a draw is spent even if no bullet is then fired.
  v.critical_ratio = check_critical(&from, in_args.target, false, in_args.critical_ratio);
  // A start of exactly (0, 0) means none was given, and the attacker's centre is used.
  const bool is_origin = in_args.bullet_pos.x == 0.0f && in_args.bullet_pos.y == 0.0f;
  v.start_pos = is_origin ? engine::vec2{from.center_x(), from.center_y()} : in_args.bullet_pos;
  v.delay = in_args.delay;
  v.attack_add_ratio = in_args.attack_add_ratio;
  v.damage_add_ratio = in_args.damage_add_ratio;
  v.knock_back_distance = in_args.knock_back_distance;
  v.splash_ratio = in_args.splash_ratio;
  v.shake_time = in_args.shake_time;
  v.is_main_target = in_args.is_main_target;
  v.attack_type = util_bullet_.get_attack_type(&from, in_args.is_skill_attack, in_args.is_sub_attack);
  v.damage_type = util_bullet_.get_damage_type(&from, in_args.is_skill_attack);
  auto bullet = std::make_shared<ns_bullet::bullet_obj_data>(std::move(v));
  const auto& fire = hurt_links::instance().make_bullet;
  // There are two delays: delay travels inside the record, while delay_frame goes to the link.
  return fire && fire(std::move(bullet), in_args.delay_frame);
}

// The unnamed flag has no influence: main and other targets roll alike.
float util_attack::check_critical(const unit* in_unit, const unit* in_target, bool, float in_default_ratio) const {
  if (!in_unit || !in_target || !in_unit->stat() || !in_unit->brain() || !in_unit->brain()->ability_data())
    return 0.0f;
  return util_mgr::instance().is_random_prob_ok(in_unit->stat()->critical_prob()) ? in_default_ratio : 0.0f;
}

}  // namespace ns_unit
