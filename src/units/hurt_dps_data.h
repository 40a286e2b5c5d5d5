#pragma once
// One damage-over-time entry: made when a damaging buff lands, never changed
// afterwards. Its maker may have left the battle, so it is held weakly (the
// battle unit is a component).
#include <cstdint>

#include "engine/component.h"
#include "engine/ref.h"
#include "frame/battle_enums.h"

namespace ns_unit {

class hurt_dps_data {
 public:
  hurt_dps_data() = default;
  hurt_dps_data(int32_t in_skill_attack, float in_ratio, ns_buff::buff_enum::index in_buff_index,
                unit_enum::unit_type in_unit_type, int32_t in_unit_index, engine::ref<engine::component> in_unit)
      : skill_attack_(in_skill_attack),
        ratio_(in_ratio),
        buff_index_(in_buff_index),
        unit_type_(in_unit_type),
        unit_index_(in_unit_index),
        unit_(in_unit) {}

  int32_t skill_attack() const { return skill_attack_; }
  float ratio() const { return ratio_; }
  ns_buff::buff_enum::index buff_index() const { return buff_index_; }
  unit_enum::unit_type unit_type() const { return unit_type_; }
  int32_t unit_index() const { return unit_index_; }
  // Null once the maker is gone.
  engine::component* unit() const { return unit_.get(); }

 private:
  int32_t skill_attack_ = 0;
  float ratio_ = 0.0f;
  ns_buff::buff_enum::index buff_index_ = ns_buff::buff_enum::NONE;
  unit_enum::unit_type unit_type_ = unit_enum::NONE;
  int32_t unit_index_ = -1;
  engine::ref<engine::component> unit_;
};

}  // namespace ns_unit
