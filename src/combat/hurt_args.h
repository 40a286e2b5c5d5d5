#pragma once
// The arguments of one hit through the hit path, by name: callers that fill
// only some of them cannot swap two ratios or two flags unnoticed.
#include <cstdint>

#include "frame/battle_enums.h"
#include "frame/rect.h"

namespace ns_unit {

class unit;

struct hurt_args {
  unit* target = nullptr;
  // Absent for damage over time and reflected hits.
  unit* from = nullptr;
  int32_t attack = 0;
  unit_enum::attack_type attack_type = unit_enum::NORMAL;
  unit_enum::damage_type damage_type = unit_enum::damage_type::NORMAL;
  float attack_add_ratio = 0.0f;
  float damage_add_ratio = 0.0f;
  int32_t skill_index = -1;
  int32_t dps_buff_index = -1;
  bool is_enable_reflect = true;
  // A multiplier (1.5 is 150 %); 0: not critical.
  float critical_ratio = 0.0f;
  float knock_back_distance = 0.0f;
  bool use_hurt_ani = false;
  bool is_main_target = false;
  // The attacker of a hit whose attacker unit is absent (-1: none).
  int32_t dps_attack_from_unit_type = -1;
  int32_t dps_attack_from_unit_index = -1;
  // Where the hit picture is drawn.
  ns_rect::rect_center hit_rect;
  int32_t bullet_index = -1;
  // The unit the statistics book the hit for, when not the attacker.
  unit* from_unit_for_battle_stat = nullptr;
};

}  // namespace ns_unit
