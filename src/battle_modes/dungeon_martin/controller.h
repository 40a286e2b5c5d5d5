#pragma once
// The martin dungeon's controller: the pattern's controller with the card
// ingredient drops of MARTIN kills.
#include <string_view>

#include "battle_modes/dungeon/dungeon_drop_controller.h"
#include "battle_modes/dungeon_martin/brain.h"
#include "battle_modes/dungeon_martin/util_reward.h"

namespace ns_scene_dungeon_martin {

class controller : public ns_scene_dungeon::dungeon_drop_controller<scene_dungeon_martin, util_reward> {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_martin.controller";
};

}  // namespace ns_scene_dungeon_martin
