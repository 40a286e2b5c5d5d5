#pragma once
// What the sides take from work outside their own files: the soldier list
// of a side, the side's unit maker and the positioners of a util team.
#include <functional>
#include <memory>

#include "battle/sides/side_make_interface.h"
#include "frame/shared_enums.h"

namespace ns_unit {
class unit_list_abstract;
}

namespace ns_team {

struct side_links {
  using team_type = team_enum::team_type;
  static side_links& instance();
  void reset_to_defaults();

  // Soldiers: the side's soldier list (ids from 2000 mine, 3000 the enemy's).
  std::function<std::unique_ptr<ns_unit::unit_list_abstract>(team_type in_team)> make_soldier_list;
  // Unit making: the side's maker with the reserved-list builders of the scenes.
  std::function<std::unique_ptr<side_maker>(team_type in_team)> make_maker;
  // Placement: a util team's positioner of that kind; null when the side has none.
  std::function<std::unique_ptr<side_positioner>(team_type in_team, pos_kind in_kind)> make_positioner;
};

}  // namespace ns_team
