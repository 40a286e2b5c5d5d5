#pragma once
// The hit effect of an instant hit: a skeletal effect or a particle of a
// type, its scale and the offset from the attacker's hit point.
#include <cstdint>

#include "combat/effect_enum.h"
#include "engine/vec.h"

namespace ns_bullet {

class attack_effect_data {
 public:
  attack_effect_data() = default;
  attack_effect_data(ns_effect::effect_enum::obj_type in_obj_type, int32_t in_effect_index, float in_scale)
      : obj_type_(in_obj_type), effect_index_(in_effect_index), scale_(in_scale) {}

  ns_effect::effect_enum::obj_type obj_type() const { return obj_type_; }
  int32_t effect_index() const { return effect_index_; }
  float scale() const { return scale_; }
  engine::vec2 pos_offset() const { return pos_offset_; }

 private:
  ns_effect::effect_enum::obj_type obj_type_ = ns_effect::effect_enum::obj_type::NONE;
  int32_t effect_index_ = -1;
  float scale_ = 0.0f;
  engine::vec2 pos_offset_{};
};

}  // namespace ns_bullet
