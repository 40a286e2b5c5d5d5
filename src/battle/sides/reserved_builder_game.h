#pragma once
// The enemy of the stage battle and the guild monster battle: the stage's
// enemy entries at the played stage level.
#include <cstdint>

#include "battle/sides/reserved_builder_abstract.h"
#include "world_map/stage_data.h"

namespace ns_team {

// The levels of one play of a stage.
struct stage_levels {
  int32_t stage_lv = -1;     // the player's level of the stage
  int32_t enemy_lv = -1;     // the stage's enemy level at it
  int32_t normal_count = 0;  // the count of an entry without its own
};

class util_make_reserved_game {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_game";

  // Reads the last played stage and its levels; false without a stage or
  // with a stage or enemy level below 1.
  static bool make(make_side& in_side);
  // In order: defense objects (when the enemy defends), monsters (the boss
  // first), heroes, objects and towers. Entries below the stage level are
  // left out, except the boss.
  static void append_stage(make_side& in_side, const map::stage_data& in_stage, const stage_levels& in_levels);
  // One tower: the root cube (top floor), the lower cubes, the standing unit.
  static void make_tower_internal(make_side& in_side, const map::stage_unit_data& in_entry, int32_t in_lv);
};

}  // namespace ns_team
