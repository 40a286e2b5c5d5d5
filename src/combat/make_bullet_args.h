#pragma once
// The arguments of one bullet, by name (see hurt_args.h for why).
#include <cstdint>
#include <memory>

#include "engine/vec.h"

namespace ns_skill {
class skill_effect_data;
}

namespace ns_unit {

class unit;

struct make_bullet_args {
  unit* from = nullptr;
  unit* target = nullptr;
  // -1: no projectile, the hit lands on the target's rectangle once the frame delay ends.
  int32_t bullet_index = -1;
  int32_t skill_index = -1;
  std::shared_ptr<const ns_skill::skill_effect_data> skill_effect_data;
  int32_t attack = 0;
  float attack_add_ratio = 0.0f;
  float damage_add_ratio = 0.0f;
  float delay = 0.0f;
  float knock_back_distance = 0.0f;
  bool use_hurt_ani = false;
  float splash_ratio = 0.0f;
  float shake_time = 0.0f;
  // Given when the critical roll succeeds.
  float critical_ratio = 0.0f;
  bool is_main_target = false;
  int32_t delay_frame = 0;
  bool is_skill_attack = false;
  // Exactly (0, 0): the attacker's centre.
  engine::vec2 bullet_pos;
  bool is_sub_attack = false;
};

}  // namespace ns_unit
