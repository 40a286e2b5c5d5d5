#pragma once
// The computer-controlled enemy's placement: a defending army in at most
// three groups of 8 units' width with gaps of 4 in front of its crystal; an
// attacking one in a column from its start; towers and drums in the gaps;
// and the crystal itself drawn close behind a small army.
#include <cstdint>

#include "battle/sides/team_pos_side.h"

namespace ns_team {

class util_pos_cpu {
 public:
  static constexpr int32_t MAX_GROUP = 3;
  static constexpr float GROUP_WIDTH = 8.0f;
  static constexpr float GROUP_INTERVAL_OFFSET = 4.0f;
  static constexpr int32_t DEFAULT_GROUP_MEMBER_COUNT = 50;

  // -1 below one unit; else count / size within 0..2 (size 50 when below 1).
  static int32_t group(int32_t in_count, int32_t in_size);
  static float group_left(const team_pos_anchor& in_anchor, int32_t in_group);
  static float group_right(const team_pos_anchor& in_anchor, int32_t in_group, float in_half_width);
  // The group of a unit counted `in_count` of `in_total` (a boss takes the last group).
  static int32_t unit_group(int32_t in_count, int32_t in_total, bool in_is_boss);
  // The enemy crystal's x for a total army (the origin unless it defends a
  // stage, dark eye or guild monster battle with at least one unit).
  static float find_defense_obj_pos(const pos_side& in_side, int32_t in_total_count, int32_t in_scene);

  // The normal rule for a unit that is not on a tower and not an object.
  static bool refresh_pos_unit(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                               int32_t in_total_count);
  // A tower's root places every unit of its tower, floor by floor.
  static bool refresh_pos_tower(pos_side& in_side, ns_unit::unit* in_root, int32_t in_unit_count,
                                int32_t in_total_count);
  static bool refresh_pos_drum(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                               int32_t in_total_count);

 private:
  static float defense_x(const pos_side& in_side, const ns_unit::unit* in_unit, int32_t in_unit_count,
                         int32_t in_total_count);
  static float attack_x(const pos_side& in_side, const ns_unit::unit* in_unit, int32_t in_unit_count);
  static float find_pos_x_defense_interval(const pos_side& in_side, const ns_unit::unit* in_unit,
                                           int32_t in_total_count);
  static float tower_x(const pos_side& in_side, const ns_unit::unit* in_unit, int32_t in_unit_count,
                       int32_t in_total_count);
};

}  // namespace ns_team
