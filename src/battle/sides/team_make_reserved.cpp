/*
 * Runs the given builder on a side; on the enemy's path two more steps then work from the reserved
 * list the builder left.
 */
#include "battle/sides/team_make_reserved.h"

#include "battle/sides/team_make_enemy_order.h"
#include "battle/sides/team_pos_cpu.h"

namespace ns_team {

bool team_make_reserved::make_my(make_side& in_side, util_make_reserved_abstract& in_builder) {
  return in_builder.make(in_side);
}

bool team_make_reserved::make_enemy(make_side& in_side, util_make_reserved_abstract& in_builder,
                                    bool in_is_pvp_scene, int32_t in_scene) {
  if (!in_builder.make(in_side)) return false;
  if (in_is_pvp_scene) return true;
  // Neither answer is checked: once the builder has succeeded, an empty list or a missing
  // placement still gives true.
  sort_reserved_items(in_side);
  set_defense_obj_pos(in_side, in_scene);
  return true;
}

bool team_make_reserved::sort_reserved_items(make_side& in_side) {
  const reserved_record_maker* facts = in_side.record_maker();
  if (facts == nullptr) return false;
  return team_make_enemy_order::sort_reserved_items(in_side.reserved_items(), *facts,
                                                    util_make_reserved_abstract::is_defense(in_side));
}

bool team_make_reserved::set_defense_obj_pos(make_side& in_side, int32_t in_scene) {
  pos_side* placement = in_side.get_pos_side();
  if (placement == nullptr) return false;
  // With 3 units made and 9 records reserved the total is 12; sorting beforehand changes the order
  // of the records, not this sum.
  const int32_t total = in_side.get_unit_count() + in_side.reserved_items().size();
  placement->pos_anchor().crystal_x_ = util_pos_cpu::find_defense_obj_pos(*placement, total, in_scene);
  return true;
}

}  // namespace ns_team
