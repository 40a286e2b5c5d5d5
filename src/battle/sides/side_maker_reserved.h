#pragma once
// A side's unit maker over the making code: the reserved list built by the
// scene's builder (my party, or the enemy of the current scene, ordered and
// with its crystal set), records made one at a time from the end and placed
// at once, squads brought in during the battle and the side's battle cards.
#include "battle/sides/side_make_interface.h"

namespace ns_team {

class side_maker_reserved final : public side_maker {
 public:
  static constexpr const char* TAG = "ns_team.side_maker_reserved";

  bool make_reserved_items(team_base& io_side) override;
  make_result make_reserved_item(team_base& io_side) override;
  bool make_squad_during_battle(team_base& io_side, int32_t in_hero_index, float in_x, float in_y) override;
  bool make_cards(team_base& io_side) override;
  bool make_monster_using_card(team_base& io_side) override;
};

}  // namespace ns_team
