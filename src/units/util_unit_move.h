#pragma once
// util_unit_move: one frame's step of a unit towards a target within the
// battlefield's limits, the step back out of an overlapped target, the
// teleport next to a target, the ground and sky switch and facing. The
// caller computes the step length. Stateless; main thread only.

#include "frame/battle_enums.h"
#include "frame/shared_enums.h"

namespace ns_unit {

class unit;

class util_unit_move {
 public:
  static constexpr float GROUND_Y_MIN = -2.0f, GROUND_Y_MAX = 0.6f;
  static constexpr float SKY_Y_MIN = 1.3f, SKY_Y_MAX = 3.0f;
  static constexpr float TELEPORT_GAP_MIN = 0.3f, TELEPORT_OVERLAP = 0.1f;
  static constexpr float MOVE_Y_DISTANCE_MIN = 5.0f, MOVE_Y_REACH_ADD = 2.0f;

  static util_unit_move& instance();

  // Faces the target; the resulting direction, NONE on failure.
  unit_enum::dir refresh_target_dir(unit* in_unit, const unit* in_target) const;
  bool move(unit* in_unit, float in_move, const unit* in_target, bool in_need_add_offset) const;
  bool move_x(unit* in_unit, float in_move, const unit* in_target, bool in_need_add_offset) const;
  // The steps themselves; the unit's setters keep its grid cell.
  bool move_x_internal(unit* in_unit, float in_move) const;
  bool check_move_y(unit* in_unit, float in_move, const unit* in_target) const;
  bool move_y(unit* in_unit, const unit* in_target, float in_move) const;
  bool move_back_x_to_border(unit* in_unit, float in_move, const unit* in_target) const;
  bool is_enable_move_vertical(const unit* in_unit, const unit* in_target) const;
  bool teleport(unit* in_unit, const unit* in_target, float in_range) const;
  bool pos_y_change(unit* in_unit, unit_enum::pos_type in_target_pos_type) const;
  bool pos_y_change_auto(unit* in_unit) const;
  // Clears the targets of every unit of the other side.
  bool reset_target_opponent_team(ns_team::team_enum::team_type in_my_team) const;

 private:
  util_unit_move() = default;
};

}  // namespace ns_unit
