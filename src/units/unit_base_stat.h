#pragma once
// The combat constants of one unit kind, filled while its table loads and
// read-only afterwards.
#include <cstdint>
#include <vector>

#include "frame/battle_enums.h"
#include "units/unit_bullet_info.h"

namespace ns_unit {

struct unit_base_stat {
  int32_t base_attack = 0;
  int32_t base_skill_attack = 0;
  int32_t base_defense = 0;
  int32_t base_skill_defense = 0;
  int32_t base_hp = 0;
  int32_t lv_inc_attack = 0;
  int32_t lv_inc_skill_attack = 0;
  int32_t lv_inc_defense = 0;
  int32_t lv_inc_skill_defense = 0;
  int32_t lv_inc_hp = 0;
  float move_speed = 0.0f;
  float attack_speed = 0.0f;
  float critical_prob = 0.0f;
  float critical_ratio = 0.0f;
  float dodge_prob = 0.0f;
  float resistance_poison = 0.0f;
  float resistance_curse = 0.0f;
  float resistance_dazzle = 0.0f;
  float resistance_stun = 0.0f;
  float resistance_bleeding = 0.0f;
  float resistance_blood_sucking = 0.0f;
  float resistance_shock = 0.0f;
  float resistance_knock_back = 0.0f;
  float resistance_slow = 0.0f;
  int32_t skill_index = -1;
  float skill_cooltime = -1.0f;
  float skill_duration = -1.0f;
  float skill_ratio = -1.0f;
  float skill_probability = -1.0f;
  float skill_range = -1.0f;
  float skill_range_circle = -1.0f;
  int32_t skill_target_type = -1;
  unit_enum::range_type range_type = unit_enum::range_type::SHORT;
  float range_offset = 0.0f;
  unit_enum::pos_type pos_type = unit_enum::pos_type::GROUND;
  unit_enum::attack_pos_type attack_pos_type = unit_enum::attack_pos_type::LOGIC;
  unit_enum::dir default_dir = unit_enum::dir::RIGHT;
  float knock_back_distance = 0.0f;
  float shake_time = 0.0f;
  unit_enum::normal_attack_type normal_attack_type = unit_enum::normal_attack_type::NONE;
  bool is_ghost_enable = true;
  bool is_revival_enable = true;

  const std::vector<unit_bullet_info>& bullet_info_list() const { return bullet_info_list_; }
  // False (nothing added) for NONE.
  bool push_bullet_info(int32_t in_bullet_index);
  // Base value and per-level gain of attack, defenses and hp; 0 for any other stat.
  int32_t get_base_stat(stat_enum::index in_stat_type) const;
  int32_t get_lv_inc_stat(stat_enum::index in_stat_type) const;
  // The resistance of a stat index 11..19; 0 for any other.
  float get_resistance(stat_enum::index in_stat_type) const;

 private:
  std::vector<unit_bullet_info> bullet_info_list_;
};

}  // namespace ns_unit
