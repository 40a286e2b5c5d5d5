#pragma once
// The party grid: heroes on the three-by-three grid of their party slots
// (the column nearest the enemy is the third), each hero's soldiers around
// it; used by my side in nearly every scene and by the enemy in the PvP
// scenes. The grid stands on the crystal when either side defends, else
// on the side's vs-mode start.
#include <cstdint>

#include "battle/sides/team_pos_side.h"

namespace ns_team {

class util_pos_pvp {
 public:
  static constexpr float POS_OFFSET_PVP = 0.5f;

  // False for a soldier (placed with its hero), a hero without a slot, or a
  // kind the grid does not place.
  static bool refresh_pos_unit(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                               int32_t in_total_count, int32_t in_scene);
  // The grid y of a slot for a sky or ground unit, with the PvP lift P.
  static float slot_y(int32_t in_slot, bool in_is_sky, float in_lift);
  // 1, 2 or 3: the slot's column counted from the side's own edge.
  static int32_t slot_column(int32_t in_slot) { return in_slot % 3 + 1; }
  // Lays the hero's living soldiers out around it (left and right swapped on the enemy side).
  static void refresh_pos_soldier(const pos_side& in_side, const ns_unit::unit* in_hero);
  // Whether the loaded scene is a PvP scene (the grid is lifted there).
  static bool is_pvp_scene();
};

}  // namespace ns_team
