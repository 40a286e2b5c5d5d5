#pragma once
// The hit record of one shot, made once when the bullet is made and owned by
// the bullet manager from then on; only the hit rectangle changes later. The
// units are held weakly: either may leave the battle while the bullet flies.
#include <cstdint>
#include <memory>

#include "engine/ref.h"
#include "engine/vec.h"
#include "frame/battle_enums.h"
#include "frame/rect.h"
#include "units/unit.h"

namespace ns_skill {
class skill_effect_data;
}

namespace ns_bullet {

struct bullet_obj_data {
  engine::ref<ns_unit::unit> from;
  engine::ref<ns_unit::unit> target;
  int32_t attack = 0;
  int32_t bullet_index = -1;
  int32_t skill_index = -1;
  std::shared_ptr<const ns_skill::skill_effect_data> skill_effect_data;
  bool use_hurt_ani = false;
  float critical_ratio = 0.0f;
  engine::vec2 start_pos;
  float delay = 0.0f;
  float attack_add_ratio = 0.0f;
  float damage_add_ratio = 0.0f;
  float knock_back_distance = 0.0f;
  float splash_ratio = 0.0f;
  float shake_time = 0.0f;
  bool is_main_target = false;
  ns_unit::unit_enum::attack_type attack_type = ns_unit::unit_enum::NORMAL;
  ns_unit::unit_enum::damage_type damage_type = ns_unit::unit_enum::damage_type::NORMAL;
  ns_rect::rect_center hit_rect;
};

}  // namespace ns_bullet
