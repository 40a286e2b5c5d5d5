#pragma once
// The single road by which damage reaches a battle unit: bullets when they
// land, direct skill hits, damage-over-time ticks and reflected hits. In a
// fixed order it decides whether the hit lands (main unit, hurtable,
// shield, dodge), asks the damage formula, takes the hit points, books the
// statistics, shows the picture and number, handles a kill, runs the
// after-hit abilities and puts the unit into its hurt state. Main thread.
#include <cstdint>

#include "combat/attacker_facts.h"
#include "combat/hurt_args.h"
#include "combat/util_damage.h"

namespace ns_bullet {
struct bullet_obj_data;
}

namespace ns_unit {

class unit;
class hurt_dps_data;

class util_hurt {
 public:
  static util_hurt& instance();

  // True when damage was dealt.
  bool hurt(const hurt_args& in_args);
  // The bullet form: the record's fields, no skill, no damage-over-time buff,
  // reflection allowed; false without record.
  bool hurt(unit* in_unit, const ns_bullet::bullet_obj_data* in_bullet);
  // One damage-over-time tick on the unit's own rectangle: no attacker, the
  // entry's skill attack and buff, damage add ratio = entry ratio - 1; its
  // maker books the statistics and counts for the boss reduction.
  bool hurt_using_dps(unit& io_unit, const hurt_dps_data& in_entry);

  // A running shield takes the hit (its picture reacts): true.
  bool check_shield(unit& in_hurt_unit) const;
  // True when the hit misses.
  bool is_dodge(const unit* in_unit, const unit* in_from_unit, int32_t in_attack_type,
                int32_t in_from_unit_type) const;
  static bool is_enable_immunity(const unit* in_unit, int32_t in_from_unit_type);
  void miss_effect(unit& in_unit) const;

  int32_t calc_damage(const unit* in_hurt_unit, int32_t in_attack, int32_t in_attack_type, float in_attack_add_ratio,
                      float in_damage_add_ratio, float in_critical_ratio, const attacker_facts& in_from) const {
    return util_damage_.calc_damage(in_hurt_unit, in_attack, in_attack_type, in_attack_add_ratio,
                                    in_damage_add_ratio, in_critical_ratio, in_from);
  }

 private:
  util_hurt() = default;

  bool hurt_internal(unit* in_unit_target, unit* in_unit_target_main, unit* in_unit_from, unit* in_unit_from_main,
                     const hurt_args& in_args);
  static attacker_facts get_attacker_facts(const unit* in_from_main, const hurt_args& in_args);
  void book_and_show(unit& in_target, unit& in_target_main, unit* in_from_main, int32_t in_damage,
                     const hurt_args& in_args);
  void handle_kill(unit& in_target_main, unit* in_from, unit* in_from_main) const;
  void run_after_hit_abilities(unit& in_target_main, unit* in_from_main, int32_t in_damage,
                               const hurt_args& in_args) const;
  void react_to_hit(unit& in_target_main, unit* in_from, unit* in_from_main, const hurt_args& in_args) const;
  bool hurt_effect(unit* in_unit, int32_t in_damage, const hurt_args& in_args) const;
  void hurt_effect_internal(unit& in_unit, const hurt_args& in_args) const;
  void hurt_effect_string(unit& in_unit, int32_t in_damage, unit_enum::damage_type in_damage_type,
                          int32_t in_dps_buff_index) const;

  util_damage util_damage_;
};

}  // namespace ns_unit
