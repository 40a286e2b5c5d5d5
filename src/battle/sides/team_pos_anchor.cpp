/*
 * Fills a side's anchor from the field's edges, either given or read from the world grid.
 */
#include "battle/sides/team_pos_anchor.h"

#include "frame/shared_enums.h"
#include "units/world_rect_mgr.h"

namespace ns_team {

team_pos_anchor team_pos_anchor::make(int in_team, float in_left, float in_right, float in_appear_center_x) {
  team_pos_anchor anchor;
  const bool is_my = in_team == team_enum::MY_TEAM;
  anchor.dir_offset_ = is_my ? 1.0f : -1.0f;
  anchor.start_origin_x_ = is_my ? in_left : in_right;
  // crystal_x_origin() reads the direction and start set just above, so this must follow them. An
  // enemy on a field ending at 20 gets 20 - 1.4 = 18.6.
  anchor.crystal_x_ = anchor.crystal_x_origin();
  anchor.appear_center_x_ = in_appear_center_x;
  return anchor;
}

team_pos_anchor team_pos_anchor::make_from_world(int in_team) {
  const auto& world = logic::world_rect_mgr::instance();
  return make(in_team, world.world_pos_left(), world.world_pos_right(), world.unit_appear_rect_pos_center_x());
}

}  // namespace ns_team
