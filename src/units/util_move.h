#pragma once
// util_move: the walk of the moving states towards a target, along the
// facing direction, or to the own defense line, and the placing in front of
// a defense line. No state; each moving state owns one.

namespace ns_unit {

class unit;

class util_move {
 public:
  // The battlefield object indices of a side's crystal and defense line.
  static constexpr int GAME_OBJ_CRYSTAL = 0, GAME_OBJ_DEFENSE_LINE = 1;

  // True while the unit moved this frame; uses the unit's move_vel.
  bool move(unit* in_unit, unit* in_target, float in_time_elapsed, bool in_need_add_range_offset) const;
  bool move(unit* in_unit, unit* in_target, float in_speed, float in_time_elapsed,
            bool in_need_add_range_offset) const;
  // Range of the unit's TELEPORT ability, 0 without.
  float get_teleport_range(const unit* in_unit) const;
  // True while the unit is still walking to the line.
  bool move_to_defense_line(unit* in_unit, const unit* in_line, float in_time_elapsed, float in_add_range) const;
  // True when the unit has reached the line (and was placed in front of it).
  bool check_exception_move_to_defense_line(unit* in_unit, const unit* in_line, float in_add_range) const;
  // Places a unit that stopped at a defense line it faces in front of it.
  bool check_exception_move_normal_to_defense_line(unit* in_unit, const unit* in_target,
                                                   bool in_need_add_range_offset) const;
  // False for a side other than MY_TEAM and ENEMY_TEAM.
  bool set_pos_in_front_of_defense_line(unit* in_unit, const unit* in_line, float in_add_range) const;
  // The side's own defense line (object index 1) or crystal (index 0); null without.
  static unit* find_own_game_obj(const unit* in_unit, int in_obj_index);
};

}  // namespace ns_unit
