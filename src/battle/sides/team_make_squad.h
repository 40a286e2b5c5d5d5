#pragma once
// Squads brought in during a battle (jokers): the hero at the given point,
// then the soldiers of its slots laid out around it.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/sides/team_make_side.h"

namespace ns_team {

class team_make_squad {
 public:
  static constexpr const char* TAG = "ns_team.util_make_abstract";
  using unit_list = std::vector<ns_unit::unit*>;

  // The hero followed by its soldiers; null when the hero is not made.
  static std::unique_ptr<unit_list> make_squad_during_battle(make_side& in_side, int32_t in_hero_index, float in_x,
                                                              float in_y);
  // The hero at (x, y), its y kept in its band, its battle started.
  static ns_unit::unit* make_hero_during_battle(make_side& in_side, int32_t in_hero_index, float in_x, float in_y);
  // The soldiers of the hero's slots in the current party scene; null when none was made.
  static std::unique_ptr<unit_list> make_soldiers_during_battle(make_side& in_side, ns_unit::unit* in_hero);
};

}  // namespace ns_team
