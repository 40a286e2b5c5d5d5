#pragma once
// The dungeons' own placements: the boss dungeon's enemies 13 apart, the
// fire mountain's in waves 18 apart, the martin dungeon's spread in front of
// the crystal, the slime at the centre, and my party around the slime.
#include <cstdint>

#include "battle/sides/team_pos_side.h"

namespace ns_team {

class util_pos_dungeon_boss_enemy {
 public:
  static bool refresh_pos_unit(const pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count);
};

class util_pos_dungeon_fire_mountain_enemy {
 public:
  static constexpr int32_t WAVE_COUNT = 5;
  static constexpr float WAVE_STEP = 18.0f;
  // Units per wave: total / 5, at least 1 (a total below five is one wave a unit).
  static int32_t wave_size(int32_t in_total_count);
  static int32_t wave_of(int32_t in_unit_count, int32_t in_total_count);
  static bool refresh_pos_unit(const pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                               int32_t in_total_count);
};

class util_pos_dungeon_martin_enemy {
 public:
  static bool refresh_pos_unit(const pos_side& in_side, ns_unit::unit* in_unit);
};

class util_pos_dungeon_slime_enemy {
 public:
  static bool refresh_pos_unit(ns_unit::unit* in_unit);
};

class util_pos_dungeon_slime_my {
 public:
  // Heroes only; the middle column stands on the far side of the slime at x 0.
  static bool refresh_pos_unit(const pos_side& in_side, ns_unit::unit* in_unit);
  static float column_x(int32_t in_slot);
};

}  // namespace ns_team
