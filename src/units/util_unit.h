#pragma once
// util_unit: the small rules states, towers and special battle modes share:
// wiping out a side and keeping towers of stacked units in order. Stateless;
// main thread only.

#include <cstdint>
#include <string>

#include "frame/shared_enums.h"

namespace ns_team {
class util_team_abstract;
}

namespace ns_unit {

class unit;
class unit_list_abstract;
class unit_make_data;
class unit_revival_data;

class util_unit {
 public:
  static constexpr float TOWER_UNIT_Y_LIFT = 0.1f;
  static constexpr float TOWER_DROP_PER_FLOOR = 0.4f;
  static constexpr float TOWER_DROP_TIME = 0.2f;

  static util_unit& instance();

  // Every living unit of the side dies at once with a BOMB1 effect; the
  // battle records the side as wiped out. False without side or units.
  bool dead_all(ns_team::util_team_abstract* in_util_team) const;

  // The unit lies entirely behind its own side's crystal line.
  bool is_start_pos_x_exception(float in_pos_x, float in_width_half, ns_team::team_enum::team_type in_team) const;
  // No unit passes the other side's crystal line; with the start check a unit
  // behind its own line steps just in front of it or stays.
  float check_pos_x_exception(float in_current_pos_x, float in_new_pos_x, float in_width_half,
                              ns_team::team_enum::team_type in_team, bool in_is_check_start_pos_exception) const;

  // A unit made through the list at (x, y), announced and reset; with the
  // after-process its battle begins and it appears in its particle; the
  // units targeting it may drop it.
  unit* make_unit(unit_list_abstract* in_unit_list, const unit_make_data* in_make_data, float in_pos_x,
                  float in_pos_y, bool in_is_reset_opponent_target, bool in_is_after_process) const;

  // The unit's revival with the record, then the notice naming it; false
  // for a missing unit or record, a record that is not valid or a refused revival.
  bool revival_after_make(unit* in_unit, const unit_revival_data* in_revival_data, bool in_is_dispatch) const;
  // The toast "REVIVAL_NOTI" with the kind's name and its particle, white, 2 s.
  bool show_revival_notice(const unit* in_unit) const;
  // Its text; empty for a unit without record.
  std::string str_revival_notice(const unit* in_unit) const;

  // The base y for a unit outside a tower; else its tower's base y plus 0.5
  // per floor (-1: its own floor), 0.1 higher unless it is a defense cube.
  float find_tower_pos_y(const unit* in_unit, int32_t in_floor, float in_base_y) const;
  bool tower_unit_drop(unit* in_unit, int32_t in_diff_floor, float in_tower_base_pos_y) const;
  // Units below the new bottom die; the others drop by that many floors.
  bool floor_destroy(ns_team::team_enum::team_type in_team, int32_t in_tower_id, int32_t in_diff_floor) const;
  // A dying bottom unit takes its tower down.
  bool check_tower_destroy(unit* in_unit) const;
  // Cubes die; other units leave the tower, drop and choose their state again.
  bool tower_destroy(ns_team::team_enum::team_type in_team, int32_t in_tower_id) const;
  bool reset_tower_pos(unit* in_unit) const;

 private:
  util_unit() = default;
};

}  // namespace ns_unit
