/*
 * Turns chosen targets into hit records and hands them to util_attack one by one. attack_ready
 * picks the target and tries the animation; attack_start, called later with the projectile
 * positions or at once when no animation starts, sends the records directly or as projectiles.
 * attack_using_skill joins the same path with its own targets. The target list is the state these
 * steps share, so it must be filled before attack_start, which clears it on request. A counter
 * running through each call spaces its records out in time.
 */
#include "combat/unit_attack_normal.h"

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "combat/make_bullet_args.h"
#include "combat/util_attack.h"
#include "units/stat_round.h"
#include "units/unit.h"
#include "units/unit_mgr.h"

namespace ns_unit {

namespace {
using ab = ns_ability::ability_enum;
}

// What every record of one call shares, read once.
struct unit_attack_normal::hit_common {
  // make_common fills these by position, so the field order must match its brace list; swapping
  // two of the floats would still compile.
  int32_t attack = 0;
  float knock_back_distance = 0.0f;
  float shake_time = 0.0f;
  float critical_ratio = 0.0f;
};

bool unit_attack_normal::choose_main_target(unit* in_target) {
  if (unit_ == nullptr || in_target == nullptr) return false;
  // The tower check concerns only targets that have a record and a floor above zero.
  if (in_target->data() != nullptr && in_target->data()->tower_floor_ > 0 &&
      !unit_mgr::is_enable_attack_tower_unit(unit_))
    return false;
  if (unit_mgr::calc_range_type_priority(unit_, in_target) == static_cast<int>(unit_enum::range_priority::DISABLE))
    return false;
  // The old list goes only after the checks above, so a refused target leaves the previous choice
  // in place.
  attack_target_list_.clear();
  return target_add(in_target);
}

bool unit_attack_normal::attack_target_add(unit* in_target, bool) { return choose_main_target(in_target); }

bool unit_attack_normal::attack_ready(unit* in_target, bool in_is_multi_enable) {
  // attack_target_add is virtual, so a derived kind can change who gets attacked and keep the rest
  // of this sequence.
  if (unit_ == nullptr || unit_->is_dead() || !attack_target_add(in_target, in_is_multi_enable)) return false;
  is_attack_ = false;
  // Once the animation has started, the attack waits: is_attack_ stays false and the targets stay
  // listed until attack_start is called.
  if (unit_->ani_attack_start()) return true;
  // Without an animation there are no projectile positions; the empty list makes the count 0 and
  // leads to attack_direct.
  attack_start(true, -1, {});
  unit_->ani_idle(false, true, true);
  unit_->do_after_attack();
  return true;
}

bool unit_attack_normal::has_owner_parts() const {
  return unit_ != nullptr && unit_->brain() != nullptr && unit_->data() != nullptr &&
         unit_->brain()->ability_data() != nullptr && unit_->stat() != nullptr;
}

bool unit_attack_normal::is_ghost_obj() const {
  return unit_ != nullptr && unit_->unit_type() == unit_enum::GAME_OBJ && unit_->index() == GHOST_OBJ_INDEX;
}

int32_t unit_attack_normal::get_bullet_count(const std::vector<engine::vec2>& in_bullet_pos_list) const {
  return is_ghost_obj() ? 0 : static_cast<int32_t>(in_bullet_pos_list.size());
}

bool unit_attack_normal::attack_start(bool in_need_remove_target, int in_skill_index,
                                      const std::vector<engine::vec2>& in_bullet_pos_list) {
  if (attack_target_list_.empty() || !has_owner_parts()) return false;
  is_attack_ = true;
  // The count is virtual, so a derived kind can cap it. Below 1 means a direct hit even when
  // positions were given, as with a ghost object.
  const int32_t count = get_bullet_count(in_bullet_pos_list);
  // The before-attack abilities give normal attacks no skill record.
  const int32_t attack = round_half_even_int(static_cast<float>(unit_->stat()->attack()) * 1.0f);
  if (count < 1) attack_direct(attack, in_skill_index, nullptr);
  else attack_using_bullet(unit_->data()->bullet_info_list(), attack, in_skill_index, nullptr, in_bullet_pos_list);
  // Clearing comes last because both senders read the list.
  if (in_need_remove_target) attack_target_list_.clear();
  return true;
}

float unit_attack_normal::calc_damage_add_ratio(const unit* in_target) const {
  if (unit_ == nullptr || unit_->brain() == nullptr || unit_->brain()->ability_data() == nullptr) return 0.0f;
  if (in_target == nullptr || in_target->brain() == nullptr || in_target->data() == nullptr) return 0.0f;
  const ns_ability::ability_container& abilities = *unit_->brain()->ability_data();
  const unit_data& record = *in_target->data();
  // The ratios are added, not multiplied: 0.1 in general, 0.2 for sky and 0.4 for long range give
  // 0.7. At most one of the two range ratios applies.
  float ratio = abilities.get_ratio(ab::ATK_DAMAGE_ADD, true);
  if (unit_mgr::instance().is_boss(in_target)) ratio += abilities.get_ratio(ab::ATK_DAMAGE_ADD_BOSS, true);
  if (record.pos_type() == unit_enum::pos_type::SKY) ratio += abilities.get_ratio(ab::ATK_DAMAGE_ADD_SKY_UNIT, true);
  if (record.range_type() == unit_enum::range_type::SHORT)
    ratio += abilities.get_ratio(ab::ATK_DAMAGE_ADD_SHORT_RANGE_UNIT, true);
  else if (record.range_type() == unit_enum::range_type::LONG)
    ratio += abilities.get_ratio(ab::ATK_DAMAGE_ADD_LONG_RANGE_UNIT, true);
  return ratio;
}

unit_attack_normal::hit_common unit_attack_normal::make_common(int32_t in_attack) const {
  return {in_attack, unit_->data()->knock_back_distance(), unit_->data()->shake_time(),
          unit_->stat()->critical_ratio()};
}

make_bullet_args unit_attack_normal::make_args(const hit_common& in_common, unit* in_target, int32_t in_k,
                                               float in_damage_add_ratio) const {
  make_bullet_args args;
  args.from = unit_;
  args.target = in_target;
  args.attack = in_common.attack;
  args.damage_add_ratio = in_damage_add_ratio;
  // With an interval of 0.05, the record with k = 3 gets a delay of 0.15 and a delay_frame of 3.
  args.delay = static_cast<float>(in_k) * attack_interval_;
  args.knock_back_distance = in_common.knock_back_distance;
  args.shake_time = in_common.shake_time;
  args.critical_ratio = in_common.critical_ratio;
  args.delay_frame = in_k;
  return args;
}

bool unit_attack_normal::attack_direct(int32_t in_attack, int32_t in_skill_index, const skill_record& in_skill_record) {
  // This can also be called without attack_start, so it makes the same checks itself.
  if (attack_target_list_.empty() || !has_owner_parts()) return false;
  const hit_common common = make_common(in_attack);
  int32_t k = 0;
  for (size_t place = 0; place < attack_target_list_.size(); ++place) {
    unit* target = attack_target_list_[place].target();
    // Skipped targets do not advance k, so the remaining hits follow each other without a gap.
    if (target == nullptr || target == unit_ || target->is_dead()) continue;
    make_bullet_args args = make_args(common, target, k, calc_damage_add_ratio(target));
    args.skill_index = in_skill_index;
    args.skill_effect_data = in_skill_record;
    // Judged by the place in the list, not by k: when the first entry is skipped, no record is
    // marked as main.
    args.is_main_target = place == 0;
    util_attack::instance().make_bullet(args);
    ++k;
  }
  return true;
}

bool unit_attack_normal::attack_using_bullet(const std::vector<unit_bullet_info>& in_bullet_infos, int32_t in_attack,
                                             int32_t in_skill_index, const skill_record& in_skill_record,
                                             const std::vector<engine::vec2>& in_bullet_pos_list) {
  const int32_t count = get_bullet_count(in_bullet_pos_list);
  // Non-empty infos and a count of at least 1 are what keep index 0 valid for the fallbacks in the
  // loop.
  if (attack_target_list_.empty() || count < 1 || !has_owner_parts() || in_bullet_infos.empty()) return false;
  const hit_common common = make_common(in_attack);
  int32_t k = 0;
  for (size_t place = 0; place < attack_target_list_.size(); ++place) {
    unit* target = attack_target_list_[place].target();
    if (target == nullptr || target == unit_) continue;
    const float damage_add_ratio = calc_damage_add_ratio(target);
    for (int32_t b = 0; b < count; ++b) {
      // Projectiles beyond the infos reuse the first one: two infos and three positions pick 0, 1,
      // 0.
      const unit_bullet_info& info = in_bullet_infos[static_cast<size_t>(b) < in_bullet_infos.size() ? b : 0];
      make_bullet_args args = make_args(common, target, k, damage_add_ratio);
      args.bullet_index = info.bullet_index();
      args.bullet_pos = in_bullet_pos_list[static_cast<size_t>(b) < in_bullet_pos_list.size() ? b : 0];
      // Only the first projectile at each target carries the skill, so its effect data goes out
      // once per target however many positions there are.
      args.skill_index = b == 0 ? in_skill_index : -1;
      if (b == 0) args.skill_effect_data = in_skill_record;
      args.is_main_target = b == 0 && place == 0;
      util_attack::instance().make_bullet(args);
      // k runs on across targets: with two projectiles each, the second target's records get 2 and
      // 3.
      ++k;
    }
  }
  return true;
}

bool unit_attack_normal::attack_using_bullet_each(const std::vector<unit_bullet_info>& in_bullet_infos,
                                                  int32_t in_attack, int32_t in_skill_index,
                                                  const skill_record& in_skill_record, float in_x, float in_y) {
  if (attack_target_list_.empty() || !has_owner_parts() || in_bullet_infos.empty()) return false;
  const hit_common common = make_common(in_attack);
  int32_t k = 0;
  size_t info_place = 0;
  for (size_t place = 0; place < attack_target_list_.size(); ++place) {
    unit* target = attack_target_list_[place].target();
    if (target == nullptr || target == unit_) continue;
    make_bullet_args args = make_args(common, target, k, calc_damage_add_ratio(target));
    args.bullet_index = in_bullet_infos[info_place].bullet_index();
    // Stops at the last info, which then serves all further targets: two infos over four targets
    // give 0, 1, 1, 1.
    if (info_place + 1 < in_bullet_infos.size()) ++info_place;
    args.bullet_pos = {in_x, in_y};
    args.skill_index = in_skill_index;
    args.skill_effect_data = in_skill_record;
    args.is_main_target = place == 0;
    util_attack::instance().make_bullet(args);
    ++k;
  }
  return true;
}

bool unit_attack_normal::attack_using_skill(int32_t in_skill_index, const std::vector<unit*>& in_targets,
                                            const std::vector<engine::vec2>& in_bullet_pos_list) {
  // Targets left from an earlier attack must go first, or the skill would hit them too.
  attack_target_list_.clear();
  if (!target_add(in_targets)) return false;
  return attack_start(true, in_skill_index, in_bullet_pos_list);
}

}  // namespace ns_unit
