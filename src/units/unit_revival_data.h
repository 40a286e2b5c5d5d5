#pragma once
// What brings a dead unit back: its identity, levels, where it comes back and
// with which share of its max hp.

#include <cstdint>

#include "engine/vec.h"
#include "frame/battle_enums.h"
#include "frame/shared_enums.h"

namespace ns_unit {

class unit;

class unit_revival_data {
 public:
  // Without a unit every field keeps its initial value.
  unit_revival_data(const unit* in_unit, float in_hp_ratio);

  // Only a positive share of hp brings a unit back.
  bool is_valid() const { return hp_ratio_ > 0.0f; }

  ns_team::team_enum::team_type team_ = ns_team::team_enum::NONE;
  unit_enum::unit_type unit_type_ = unit_enum::NONE;
  int32_t unit_index_ = -1;
  int32_t unit_id_ = -1;
  int32_t inventory_index_ = -1;
  int32_t squad_id_ = -1;
  int32_t maker_id_ = -1;
  unit_enum::make_type make_type_ = unit_enum::make_type::NONE;
  int32_t lv_ = -1;
  int32_t awakening_lv_ = -1;
  int32_t transcedence_lv_ = -1;
  int32_t star_ = -1;
  engine::vec2 pos_{};
  float hp_ratio_ = 0.0f;
  float invincible_time_ = 0.0f;
};

}  // namespace ns_unit
